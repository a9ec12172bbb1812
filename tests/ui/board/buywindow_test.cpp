// The buy dialog on its own, and a new one opened from the main window.
#include "ui/board/buywindow.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "support/boardwithfakes.h"
#include "support/loggingmessagesandtunes.h"
#include "support/scriptedrandom.h"
#include "support/windowtesting.h"
#include "ui/board/buylayout.h"
#include "ui/mainwindow.h"
#include "ui/shared/gamesession.h"

// Readable values in failure messages.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace cashvale::ui {
namespace {

using cashvale::testkit::changestate;
using cashvale::testkit::loggingmessagesandtunes;

class BuyDialog : public testing::Test {
 protected:
  void SetUp() override {
    game.newgame();
    out = loggingmessagesandtunes();
    owner.show();
    dialog = new buywindow(game, &owner);
  }

  void TearDown() override { delete dialog.data(); }

  QString label(const char* name) { return dialog->findChild<QLabel*>(name)->text(); }
  QLineEdit* quantity() { return dialog->findChild<QLineEdit*>("howmany"); }
  QPushButton* button(const char* name) { return dialog->findChild<QPushButton*>(name); }
  void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
  bool waitfordeletion() {
    return QTest::qWaitFor([this] { return dialog.isNull(); }, 5000);
  }
  void setcash(double cash) {
    changestate(game, [&](gamestate& changed) { changed.cash = cash; });
  }

  loggingmessagesandtunes out;
  cashvale::testkit::scriptedrandom random;
  gamesession game{out, out, random};
  const gamestate& state = game.state();
  QPointer<buywindow> dialog;
  QWidget owner;
};

TEST_F(BuyDialog, LoadingPlaysTheMainTune) { EXPECT_EQ(out.mainplays, 1); }

TEST_F(BuyDialog, EveryPieceStandsWhereTheTablePutsIt) {
  EXPECT_EQ(dialog->size(), buyplaces.window.pixelsize());
  EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
  struct placed {
    const char* objectname;
    const twipsplace& place;
  };
  for (const placed& each :
       {placed{"whichone", buyplaces.symbol}, placed{"a", buyplaces.price}, placed{"max1", buyplaces.maxshares},
        placed{"howmany", buyplaces.quantity}, placed{"ok", buyplaces.ok}, placed{"cancel", buyplaces.cancel}})
    EXPECT_EQ(dialog->findChild<QWidget*>(each.objectname)->geometry(), each.place.pixels()) << each.objectname;
}

TEST_F(BuyDialog, ShowsTheRowAndTakesTheFocus) {
  setcash(1000);
  dialog->openbuy(4);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(dialog->windowTitle(), QString("How Many Shares?"));
  EXPECT_EQ(label("whichone"), QString("T "));
  EXPECT_EQ(label("a"), QString("47"));
  EXPECT_EQ(label("max1"), QString("21"));
  EXPECT_EQ(quantity()->text(), QString());
  EXPECT_TRUE(quantity()->hasFocus() || QApplication::focusWidget() == quantity() ||
              dialog->focusWidget() == quantity());
}

// A screen reader skips the dialog's short labels; the focused box reads the whole question, for the latest row.
TEST_F(BuyDialog, TheQuantityBoxReadsTheWholeQuestion) {
  setcash(1000);
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(quantity());
  ASSERT_NE(box, nullptr);
  dialog->openbuy(4);
  EXPECT_EQ(box->text(QAccessible::Description),
            QString("How many shares of T at $47 each do you wish to buy? max. 21"));
  dialog->openbuy(1);
  EXPECT_EQ(box->text(QAccessible::Description),
            QString("How many shares of ALD at $42 each do you wish to buy? max. 23"));
  EXPECT_EQ(box->text(QAccessible::Name), QString("How many shares"));
}

TEST_F(BuyDialog, SecondOpenReplacesTheLabelsAndKeepsTheQuantity) {
  dialog->openbuy(1);
  QTest::keyClicks(quantity(), "7");
  dialog->openbuy(30);
  EXPECT_EQ(label("whichone"), QString("WMT"));
  EXPECT_EQ(quantity()->text(), QString("7"));
  EXPECT_EQ(dialog->row(), 30);
}

TEST_F(BuyDialog, OkBuysAndCloses) {
  setcash(1000);
  dialog->openbuy(1);
  QTest::keyClicks(quantity(), "2.7");
  click("ok");
  EXPECT_EQ(state.shares[0], 2.0);
  EXPECT_EQ(*state.cash, 916.0);
  EXPECT_TRUE(waitfordeletion());
}

// Enter held down on the buy list opens the dialog and goes on repeating: the
// repeats buy nothing, and a fresh press does.
TEST_F(BuyDialog, EnterHeldFromTheBoardDoesNotBuy) {
  setcash(1000);
  dialog->openbuy(1);
  QTest::keyClicks(quantity(), "2");
  for (int i = 0; i < 5; ++i) {
    for (const auto type : {QEvent::KeyRelease, QEvent::KeyPress}) {
      QKeyEvent repeat(type, Qt::Key_Return, Qt::NoModifier, "\r", true);
      repeat.setTimestamp(quint64(1000 + 33 * i));
      QApplication::sendEvent(quantity(), &repeat);
    }
  }
  EXPECT_EQ(state.shares[0], 0.0);
  ASSERT_FALSE(dialog.isNull());
  EXPECT_TRUE(dialog->isVisible());
  QTest::keyClick(quantity(), Qt::Key_Return);
  EXPECT_EQ(state.shares[0], 2.0);
  EXPECT_TRUE(waitfordeletion());
}

TEST_F(BuyDialog, CancelClosesWithNoChange) {
  setcash(1000);
  dialog->openbuy(1);
  QTest::keyClicks(quantity(), "5");
  click("cancel");
  EXPECT_EQ(*state.cash, 1000.0);
  EXPECT_TRUE(waitfordeletion());
}

TEST_F(BuyDialog, NotANumberDoesNothing) {
  setcash(1000);
  dialog->openbuy(1);
  for (const char* typed : {"", "abc", "5abc", "0"}) {
    quantity()->setText(typed);
    click("ok");
    ASSERT_TRUE(!dialog.isNull() && dialog->isVisible()) << typed;
    EXPECT_EQ(quantity()->text(), QString(typed));
  }
  EXPECT_TRUE(out.notes.empty());
  EXPECT_EQ(*state.cash, 1000.0);
}

TEST_F(BuyDialog, WideMaximumIsNotCutOff) {
  setcash(1000000);
  dialog->openbuy(30);
  auto* maxshares = dialog->findChild<QLabel*>("max1");
  EXPECT_EQ(maxshares->text(), QString("28571"));
  EXPECT_GE(maxshares->width(), maxshares->sizeHint().width());
  EXPECT_LT(maxshares->geometry().right(), dialog->width());
}

TEST_F(BuyDialog, LosingTheFocusToTheMainWindowPlaysTheMainTune) {
  dialog->openbuy(1);
  ASSERT_TRUE(cashvale::testkit::activate(dialog));
  const int before = out.mainplays;
  ASSERT_TRUE(cashvale::testkit::activate(&owner));
  EXPECT_EQ(out.mainplays, before + 1);
}

// What the player sends to the dialog, queued before any of it is handled, as
// when two Enters or a double-click come faster than the dialog closes.
enum class input { enter, ok, cancel };

void post(QWidget* dialog, input what) {
  if (what == input::enter) {
    auto* box = dialog->findChild<QLineEdit*>("howmany");
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
      QCoreApplication::postEvent(box, new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier, "\r"));
    return;
  }
  auto* pushed = dialog->findChild<QPushButton*>(what == input::ok ? "ok" : "cancel");
  const QPointF centre = QRectF(pushed->rect()).center();
  const QPointF screen = pushed->mapToGlobal(centre);
  QCoreApplication::postEvent(pushed, new QMouseEvent(QEvent::MouseButtonPress, centre, screen, Qt::LeftButton,
                                                      Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(pushed, new QMouseEvent(QEvent::MouseButtonRelease, centre, screen, Qt::LeftButton,
                                                      Qt::NoButton, Qt::NoModifier));
}

struct queuedcase {
  const char* name;
  std::vector<input> inputs;
  double sharesafter;  // of a quantity of 2 at $42, from $1000
};

class QueuedInput : public BuyDialog, public testing::WithParamInterface<queuedcase> {};

TEST_P(QueuedInput, OneOpeningBuysAtMostOnce) {
  setcash(1000);
  dialog->openbuy(1);
  quantity()->setText("2");
  for (input what : GetParam().inputs) post(dialog, what);
  EXPECT_TRUE(waitfordeletion());  // handles everything queued, and the deletion after it
  EXPECT_EQ(state.shares[0], GetParam().sharesafter);
  EXPECT_EQ(*state.cash, 1000 - 42 * GetParam().sharesafter);
  EXPECT_TRUE(out.notes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QueuedInput,
    testing::Values(queuedcase{"TwoEnters", {input::enter, input::enter}, 2},
                    queuedcase{"DoubleClickOnOk", {input::ok, input::ok}, 2},
                    queuedcase{"EnterThenOk", {input::enter, input::ok}, 2},
                    queuedcase{"OkThenThreeEnters", {input::ok, input::enter, input::enter, input::enter}, 2},
                    queuedcase{"CancelThenEnter", {input::cancel, input::enter}, 0},
                    queuedcase{"CancelThenOk", {input::cancel, input::ok}, 0}),
    [](const testing::TestParamInfo<queuedcase>& info) { return std::string(info.param.name); });

TEST_F(BuyDialog, ReopeningWhileOpenStillBuysOnce) {
  setcash(1000);
  dialog->openbuy(1);
  quantity()->setText("2");
  dialog->openbuy(2);  // $79
  post(dialog, input::enter);
  post(dialog, input::enter);
  EXPECT_TRUE(waitfordeletion());
  EXPECT_EQ(state.shares[1], 2.0);
  EXPECT_EQ(*state.cash, 842.0);
}

// The main window with the buy list, to open the dialog again as the player would.
class BuyFromTheBoard : public testing::Test, protected cashvale::testkit::boardwithfakes {
 protected:
  void SetUp() override { window->open(); }

  buywindow* openrow(int position) {
    cashvale::testkit::clickrow(child<QListWidget>("List2"), position);
    return window->currentbuywindow();
  }
  static void buy(buywindow* dialog, const char* quantity) {
    auto* box = dialog->findChild<QLineEdit*>("howmany");
    box->setText(quantity);
    QTest::keyClick(box, Qt::Key_Return);
  }
};

TEST_F(BuyFromTheBoard, ANewOpeningBeforeTheOldDialogIsDeletedBuysAgain) {
  changestate(window->game(), [&](gamestate& state) { state.cash = 1000; });
  QPointer<buywindow> first = openrow(0);
  ASSERT_TRUE(first);
  buy(first, "2");
  ASSERT_EQ(window->game().state().shares[0], 2.0);
  const int playsbefore = out.mainplays;
  // The list click comes while the closed dialog still waits for its deletion.
  buywindow* second = openrow(1);
  ASSERT_TRUE(second);
  EXPECT_NE(second, first.data());
  EXPECT_EQ(out.mainplays, playsbefore + 1) << "a new dialog loads, and loading plays the main tune";
  EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 5000));
  ASSERT_EQ(window->currentbuywindow(), second);
  EXPECT_TRUE(second->isVisible());
  EXPECT_EQ(second->findChild<QLineEdit*>("howmany")->text(), QString()) << "a new dialog has an empty quantity";
  buy(second, "3");
  EXPECT_EQ(window->game().state().shares[1], 3.0);
  EXPECT_EQ(*window->game().state().cash, 1000.0 - 2 * 42 - 3 * 79);
}

}  // namespace
}  // namespace cashvale::ui
