// The rows the player chooses on the board, the key that reaches the whole board, and what New Game takes away.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

#include "support/boardwithfakes.h"
#include "support/windowtesting.h"
#include "ui/board/buywindow.h"
#include "ui/desktop/frontwindow.h"
#include "ui/history/pricehistorywindow.h"
#include "ui/mainwindow.h"

using cashvale::testkit::clickrow;
using cashvale::ui::buywindow;

namespace {

class BoardChoice : public testing::Test, protected cashvale::testkit::boardwithfakes {
 protected:
  void SetUp() override {
    window->open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // A holding in every row, so that any sale shows; and cash for any purchase.
    for (double& held : window->state().shares) held = 10;
    window->state().cash = 1000;
    window->showstate();
    // The keys start on the company column: a click on a list brings them there.
    child<QPlainTextEdit>("stock")->setFocus();
  }

  QListWidget* list(const char* name) const { return child<QListWidget>(name); }
  int days() const { return window->state().daysleft; }

  // The buy dialog open for a row, once it shows.
  buywindow* dialogfor(int row) const {
    buywindow* dialog = window->currentbuywindow();
    return dialog && dialog->isVisible() && !dialog->isclosed() && dialog->row() == row ? dialog : nullptr;
  }

  void cancel(buywindow* dialog) const {
    QTest::mouseClick(dialog->findChild<QPushButton*>("cancel"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->currentbuywindow(); }, 5000)) << "the dialog stayed";
  }

  void buy(buywindow* dialog, const char* quantity) const {
    auto* box = dialog->findChild<QLineEdit*>("howmany");
    QTest::keyClicks(box, quantity);
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->currentbuywindow(); }, 5000)) << "the purchase did not close it";
  }
};

// A click sells its row; the next arrow key moves on from that row, not from the first.
TEST_F(BoardChoice, ArrowAfterAClickOnSellMovesOnFromTheClickedRow) {
  clickrow(list("List1"), 4);
  EXPECT_EQ(window->state().shares[4], 0) << "the click sold another row";
  QTest::keyClick(list("List1"), Qt::Key_Down);
  EXPECT_EQ(window->state().shares[5], 0) << "Down did not sell the next row";
  EXPECT_EQ(window->state().shares[0], 10) << "Down sold the first row";
  QTest::keyClick(list("List1"), Qt::Key_Up);
  EXPECT_EQ(window->state().shares[4], 0);
  EXPECT_EQ(window->state().shares[3], 10) << "Up went back from the first row chosen, not the last";
}

// In Buy, the row clicked stays the place the arrows start from, whether its dialog bought or was cancelled.
TEST_F(BoardChoice, ArrowAfterAClickOnBuyOpensTheNextRowsDialog) {
  for (const bool cancelled : {true, false}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "bought");
    const int clicked = cancelled ? 4 : 10;
    clickrow(list("List2"), clicked);
    buywindow* dialog = dialogfor(clicked + 1);
    ASSERT_TRUE(dialog) << "the click opened no dialog for its row";
    if (cancelled)
      cancel(dialog);
    else
      buy(dialog, "1");
    QTest::keyClick(list("List2"), Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogfor(clicked + 2) != nullptr; }, 5000))
        << "Down opened the dialog for row " << (window->currentbuywindow() ? window->currentbuywindow()->row() : 0);
    cancel(window->currentbuywindow());
  }
}

struct tradecase {
  const char* name;
  const char* list;
  bool bykey;      // chosen by Down from row 3, else by a click on row 4
  bool cancelled;  // in Buy: the dialog cancelled rather than buying
};

class AfterATrade : public BoardChoice, public testing::WithParamInterface<tradecase> {};

// The row used stays current for the arrow keys but is not left highlighted as if still chosen.
TEST_P(AfterATrade, TheRowIsNoLongerHighlighted) {
  const tradecase& trade = GetParam();
  QListWidget* used = list(trade.list);
  if (trade.bykey) {
    used->setFocus();
    used->setCurrentRow(2, QItemSelectionModel::NoUpdate);
    QTest::keyClick(used, Qt::Key_Down);
  } else {
    clickrow(used, 3);
  }
  if (buywindow* dialog = window->currentbuywindow()) {
    EXPECT_EQ(used->selectedItems().size(), 1) << "the row is chosen while its dialog is open";
    if (trade.cancelled)
      cancel(dialog);
    else
      buy(dialog, "1");
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return used->selectedItems().isEmpty(); }, 5000))
      << "row " << used->currentRow() + 1 << " is still highlighted";
  EXPECT_EQ(used->currentRow(), 3) << "the row used is no longer where the arrows start";
}

INSTANTIATE_TEST_SUITE_P(Trades, AfterATrade,
                         testing::Values(tradecase{"SellByClick", "List1", false, false},
                                         tradecase{"SellByKey", "List1", true, false},
                                         tradecase{"BuyByClick", "List2", false, false},
                                         tradecase{"BuyByKeyCancelled", "List2", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class NextDayKey : public BoardChoice, public testing::WithParamInterface<const char*> {};

// Ctrl+D advances a day wherever on the board the keys are, as the picture does.
TEST_P(NextDayKey, AdvancesADayFromAnyWhereOnTheBoard) {
  auto* where = child<QWidget>(GetParam());
  where->setFocus();
  ASSERT_TRUE(where->hasFocus());
  QTest::keyClick(where, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(days(), 99);
  EXPECT_EQ(child<QLineEdit>("daysleft")->text(), QString("99"));
  EXPECT_EQ(window->currentbuywindow(), nullptr) << "the key opened the buy dialog";
  for (double held : window->state().shares) EXPECT_EQ(held, 10) << "the key sold";
}

INSTANTIATE_TEST_SUITE_P(Focus, NextDayKey, testing::Values("List1", "List2", "stock", "newprice", "mon", "Image1"));

TEST_F(BoardChoice, NextDayEntryComesLastInTheFileMenuWithItsKey) {
  QAction* entry = child<QAction>("nextday");
  EXPECT_EQ(entry->shortcut(), QKeySequence("Ctrl+D"));
  const QList<QAction*> file = window->menuBar()->actions().constFirst()->menu()->actions();
  EXPECT_EQ(file.constLast(), entry);
  entry->trigger();
  EXPECT_EQ(days(), 99);
}

// Every Tab stop is a named part of the board: the scroller around it takes none.
TEST_F(BoardChoice, EveryTabStopIsANamedPartOfTheBoard) {
  QStringList stops;
  for (int tab = 0; tab < 14; ++tab) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_EQ(qobject_cast<QScrollArea*>(focused), nullptr) << "Tab " << tab + 1 << " stops on the scroller";
    EXPECT_FALSE(focused->accessibleName().isEmpty())
        << "Tab " << tab + 1 << " stops on an unnamed " << focused->metaObject()->className();
    stops << focused->accessibleName();
  }
  EXPECT_TRUE(stops.contains("Next day")) << stops.join(", ").toStdString();
}

// The board taking the keys back just after the price history opened (as after a note) does not leave the
// history behind it; once the history has had the keys, it asks no more.
TEST_F(BoardChoice, ThePriceHistoryOpenedComesBackInFrontOfTheBoard) {
  auto* companies = child<QPlainTextEdit>("stock");
  companies->setFocus();
  QTest::keyClick(companies, Qt::Key_Return);
  QWidget* history = window->historywindow();
  ASSERT_TRUE(history && history->isVisible());
  window->activateWindow();  // the board asks for the keys after the history did
  EXPECT_TRUE(QTest::qWaitFor([&] { return history->isActiveWindow() && !cashvale::ui::comingtofront(history); }, 5000))
      << "the history stayed behind the board";
  // Nothing asks for it any more: a click on the board keeps the keys there.
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_FALSE(cashvale::ui::comingtofront(history));
}

// New Game takes the old game's windows away: their figures are the old game's.
TEST_F(BoardChoice, NewGameClosesTheOldGamesBuyDialogAndPriceHistory) {
  clickrow(list("List2"), 0);
  ASSERT_TRUE(dialogfor(1));
  EXPECT_EQ(window->currentbuywindow()->findChild<QLabel*>("max1")->text(), QString("23"));
  auto* companies = child<QPlainTextEdit>("stock");
  companies->setFocus();
  QTest::keyClick(companies, Qt::Key_Return);
  ASSERT_TRUE(window->historywindow() && window->historywindow()->isVisible());
  out.answers = {true};
  trigger("newgame");
  ASSERT_EQ(window->state().daysleft, 100);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window->currentbuywindow(); }, 5000)) << "the buy dialog stayed open";
  EXPECT_FALSE(window->historywindow()->isVisible()) << "the price history stayed open";
}

}  // namespace
