// The price history window, opened from the board and driven through its real widgets.
#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "devkit/paintcounter.h"
#include "market/dayadvance.h"
#include "market/newgame.h"
#include "market/numbers.h"
#include "support/boardwithfakes.h"
#include "support/loggingmessagesandtunes.h"
#include "support/scriptedrandom.h"
#include "support/windowtesting.h"
#include "ui/history/pricechart.h"
#include "ui/history/pricehistorywindow.h"
#include "ui/mainwindow.h"

namespace cashvale::ui {
namespace {

using cashvale::testkit::changestate;
using cashvale::testkit::loggingmessagesandtunes;
using cashvale::testkit::paintcounter;
using cashvale::testkit::scriptedrandom;

QString company(int row) { return QString::fromLatin1(stock(row).company); }

class PriceHistoryWindow : public testing::Test, protected cashvale::testkit::boardwithfakes {
 protected:
  PriceHistoryWindow() { board.open(); }

  QPlainTextEdit* companies() { return board.findChild<QPlainTextEdit*>("stock"); }

  // Double-clicks the middle of a row's line in the company column.
  pricehistorywindow* doubleclick(int row) {
    QPlainTextEdit* column = companies();
    const QTextBlock line = column->document()->findBlockByNumber(row - 1);
    const QRect place = column->cursorRect(QTextCursor(line));
    // What a real double-click delivers: a click, then a press that is also a double-click, then its release.
    const QPoint at(20, place.center().y());
    QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(column->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(column->viewport(), Qt::LeftButton, {}, at);
    return board.historywindow();
  }
  void advance() { clickpicture(); }
  const pricehistory& history() { return board.game().state().history; }

  mainwindow& board = *window;  // the tests' "window" is the price history's
};

TEST_F(PriceHistoryWindow, ADoubleClickOpensTheRowUnderThePointerAndReusesOneWindow) {
  EXPECT_EQ(companies()->toolTip(), QString("Double-click a company for its price history"));
  pricehistorywindow* first = nullptr;
  for (int row : {5, 1, 17, 30}) {
    SCOPED_TRACE(row);
    const int plays = out.mainplays;
    pricehistorywindow* window = doubleclick(row);
    ASSERT_NE(window, nullptr);
    if (!first) first = window;
    EXPECT_EQ(window, first);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->row(), row);
    EXPECT_EQ(window->windowTitle(), "Price History: " + company(row));
    EXPECT_EQ(out.mainplays, plays + 2);  // each click of it still plays the main tune
  }
  EXPECT_EQ(board.findChildren<pricehistorywindow*>().size(), 1);
}

TEST_F(PriceHistoryWindow, ADoubleClickBelowTheLastCompanyOpensNothing) {
  QPlainTextEdit* column = companies();
  QTest::mouseDClick(column->viewport(), Qt::LeftButton, {}, QPoint(20, column->viewport()->height() - 2));
  EXPECT_EQ(board.historywindow(), nullptr);
}

TEST_F(PriceHistoryWindow, UpAndDownStepThroughTheStocks) {
  pricehistorywindow* window = doubleclick(5);
  struct keystep {
    Qt::Key key;
    int row;
  };
  for (const keystep& step :
       {keystep{Qt::Key_Down, 6}, keystep{Qt::Key_Up, 5}, keystep{Qt::Key_Up, 4}, keystep{Qt::Key_Up, 3},
        keystep{Qt::Key_Up, 2}, keystep{Qt::Key_Up, 1}, keystep{Qt::Key_Up, 30}, keystep{Qt::Key_Down, 1}}) {
    QTest::keyClick(window->chart(), step.key);
    EXPECT_EQ(window->row(), step.row);
    EXPECT_EQ(window->windowTitle(), "Price History: " + company(step.row));
    EXPECT_EQ(window->chart()->row(), step.row);
  }
  // The toggle button passes them on too.
  QTest::keyClick(window->tabletoggle(), Qt::Key_Down);
  EXPECT_EQ(window->row(), 2);
  // In the table they walk its rows instead.
  window->tabletoggle()->click();
  QTest::keyClick(window->table(), Qt::Key_Down);
  EXPECT_EQ(window->row(), 2);
}

TEST_F(PriceHistoryWindow, EscapeAndTheCloseBoxCloseItAndTheNextDoubleClickBringsItBack) {
  pricehistorywindow* window = doubleclick(5);
  QTest::keyClick(window->chart(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(doubleclick(8), window);
  EXPECT_TRUE(window->isVisible());
  window->tabletoggle()->click();
  QTest::keyClick(window->table(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  doubleclick(8);
  window->close();
  EXPECT_FALSE(window->isVisible());
  // Closed, it does not follow the days; shown again, it is up to date.
  advance();
  EXPECT_EQ(doubleclick(8), window);
  EXPECT_EQ(window->table()->model()->rowCount(), 2);
}

TEST_F(PriceHistoryWindow, AnAdvanceRedrawsTheOpenWindow) {
  pricehistorywindow* window = doubleclick(5);
  EXPECT_EQ(window->accessibleDescription(), QString("Boeing Co., 1 day: 53; now 53"));
  paintcounter counter(window->chart());
  QCoreApplication::processEvents();
  const int before = counter.paints;
  advance();  // Boeing moves by 0.9 x 12.3 - 4 = 7
  EXPECT_EQ(window->accessibleDescription(), QString("Boeing Co., 2 days: 53, 60; now 60"));
  EXPECT_EQ(window->table()->model()->rowCount(), 2);
  QTRY_VERIFY_WITH_TIMEOUT(counter.paints > before, 5000);
}

TEST_F(PriceHistoryWindow, TheHoldingShowsUnderTheTitleWhileSharesAreHeld) {
  pricehistorywindow* window = doubleclick(5);
  auto* holding = window->findChild<QLabel*>("holding");
  EXPECT_FALSE(holding->isVisible());
  changestate(board.game(), [&](gamestate& state) { state.shares[4] = 30; });
  EXPECT_TRUE(holding->isVisible());
  EXPECT_EQ(holding->text(), QString("You hold 30 shares, worth 1590"));
  QTest::keyClick(window->chart(), Qt::Key_Down);
  EXPECT_FALSE(holding->isVisible());
}

TEST_F(PriceHistoryWindow, TheTableBehindTheToggleMatchesTheHistory) {
  pricehistorywindow* window = doubleclick(5);
  for (int day = 0; day < 40; ++day) advance();  // Boeing splits on the 37th advance
  QPushButton* toggle = window->tabletoggle();
  EXPECT_EQ(toggle->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
  toggle->setFocus();
  QTest::keyClick(toggle, Qt::Key_Space);
  ASSERT_TRUE(toggle->isChecked());
  EXPECT_TRUE(window->table()->isVisible());
  EXPECT_FALSE(window->chart()->isVisible());

  const QAbstractItemModel* model = window->table()->model();
  ASSERT_EQ(model->rowCount(), int(history().size()));
  ASSERT_EQ(model->rowCount(), 41);
  for (int i = 0; i < model->rowCount(); ++i) {
    SCOPED_TRACE(i);
    const historyday& day = history().at(std::size_t(i));
    EXPECT_EQ(model->index(i, 0).data().toString(), QString::number(i + 1));
    EXPECT_EQ(model->index(i, 1).data().toString(), QString::fromStdString(plainform(day.prices[4])));
    EXPECT_EQ(model->index(i, 2).data().toString(), day.split(5) ? QString("3 for 1") : QString());
  }
  EXPECT_EQ(model->index(37, 2).data().toString(), QString("3 for 1"));
  EXPECT_EQ(model->index(37, 1).data().toString(), QString("108"));

  QTest::keyClick(toggle, Qt::Key_Space);
  EXPECT_TRUE(window->chart()->isVisible());
}

// The price line is drawn in yellow from the first day's place to the last one's.
TEST_F(PriceHistoryWindow, TheLineRunsAcrossTheChart) {
  pricehistorywindow* window = doubleclick(5);
  for (int day = 0; day < 10; ++day) advance();
  const QImage shot = window->chart()->grab().toImage();
  int leftmost = shot.width(), rightmost = -1, yellow = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      if (c.red() > 200 && c.green() > 200 && c.blue() < 80) {
        ++yellow;
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
      }
    }
  EXPECT_GT(yellow, shot.width() / 2);
  EXPECT_LT(leftmost, shot.width() / 4);
  EXPECT_GT(rightmost, shot.width() * 3 / 4);
  // Rising prices: the line's left end sits lower than its right end.
  auto rowsat = [&](int x) {
    for (int y = 0; y < shot.height(); ++y) {
      const QColor c = shot.pixelColor(x, y);
      if (c.red() > 200 && c.green() > 200 && c.blue() < 80) return y;
    }
    return -1;
  };
  EXPECT_GT(rowsat(leftmost + 2), rowsat(rightmost - 2));
}

TEST(PriceHistoryWords, TheDescriptionGivesThePricesInWords) {
  gamestate state;
  loggingmessagesandtunes out;
  newgame(state, out, out);
  scriptedrandom random(0.9f);
  struct expectation {
    int advances, row;
    const char* words;
  };
  const expectation cases[] = {
      {0, 5, "Boeing Co., 1 day: 53; now 53"},
      {2, 5, "Boeing Co., 3 days: 53, 60, 67; now 67"},
      {5, 5, "Boeing Co., 6 days: 53, 60, 67, 74, 81, 88; now 88"},
      {6, 5, "Boeing Co., 7 days: 53, 60, 67, \u2026; now 95"},
      {37, 5, "Boeing Co., 38 days: 53, 60, 67, \u2026; now 108; split on day 38"},
      {37, 23, "Morgan (J.P.), 38 days: 118, 125, 132, \u2026; now 172; split on day 29"},
  };
  int done = 0;
  for (const expectation& e : cases) {
    for (; done < e.advances; ++done) nextday(state, random, out);
    EXPECT_EQ(historydescription(state.history, e.row).toStdString(), e.words);
  }
  for (; done < 80; ++done) nextday(state, random, out);
  EXPECT_TRUE(historydescription(state.history, 5).endsWith("; 2 splits, the last on day 67"))
      << historydescription(state.history, 5).toStdString();
}

TEST(PriceHistoryAxes, TickStepsAreOneTwoOrFiveTimesAPowerOfTen) {
  struct stepcase {
    double span;
    int most;
    double step;
  };
  for (const stepcase& c :
       {stepcase{0, 5, 1}, stepcase{4, 5, 1}, stepcase{10, 5, 2}, stepcase{11, 5, 5}, stepcase{99, 5, 20},
        stepcase{250, 5, 50}, stepcase{999, 8, 200}, stepcase{7, 0, 10}, stepcase{0.5, 3, 1}}) {
    SCOPED_TRACE(c.span);
    EXPECT_EQ(nicestep(c.span, c.most), c.step);
  }
}

// The keyboard reaches the company column by Tab, moves through its rows, and
// Enter or Space opens the price history of the row it is on.
TEST_F(PriceHistoryWindow, EnterOrSpaceOnTheCompanyColumnOpensTheRowTheKeysAreOn) {
  const struct {
    std::vector<Qt::Key> moves;
    Qt::Key open;
    int row;
  } cases[] = {
      {{}, Qt::Key_Return, 1},
      {{Qt::Key_Down, Qt::Key_Down}, Qt::Key_Return, 3},
      {{Qt::Key_End}, Qt::Key_Space, 30},
      {{Qt::Key_End, Qt::Key_Down, Qt::Key_Up}, Qt::Key_Enter, 29},
      {{Qt::Key_PageDown}, Qt::Key_Return, 11},
      {{Qt::Key_PageDown, Qt::Key_Home}, Qt::Key_Space, 1},
      {{Qt::Key_Up}, Qt::Key_Return, 1},
  };
  ASSERT_TRUE(cashvale::testkit::activate(&board));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    board.findChild<QWidget*>("text1")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), companies());
    QTest::keyClick(companies(), Qt::Key_Home);
    for (const Qt::Key key : c.moves) QTest::keyClick(companies(), key);
    QTest::keyClick(companies(), c.open);
    pricehistorywindow* window = board.historywindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->row(), c.row);
    EXPECT_EQ(window->windowTitle(), "Price History: " + company(c.row));
    window->close();
    ASSERT_TRUE(cashvale::testkit::activate(&board));
  }
  // The other columns open nothing.
  board.findChild<QWidget*>("lastprice")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(board.historywindow()->isVisible());
}

// A double-click that opens the history, or a drag over a column, leaves no
// text selected on the board: not for the widgets, not for a screen reader,
// not in the pixels.
TEST_F(PriceHistoryWindow, NoBoardColumnKeepsASelection) {
  const char* const columns[] = {"text1", "stock", "lastprice", "newprice", "changeofprice", "numberofshares"};
  QTest::mouseClick(companies()->viewport(), Qt::LeftButton, {},
                    QPoint(20, 5));  // the focus, as a double-click gives it
  std::vector<QImage> before;
  for (const char* name : columns) before.push_back(board.findChild<QWidget*>(name)->grab().toImage());
  ASSERT_NE(doubleclick(5), nullptr);
  board.historywindow()->close();
  for (const char* dragged : {"stock", "lastprice"}) {
    QWidget* viewport = board.findChild<QPlainTextEdit*>(dragged)->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(3, 30));
    QTest::mouseMove(viewport, QPoint(viewport->width() - 3, 90));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(viewport->width() - 3, 90));
  }
  for (std::size_t i = 0; i < std::size(columns); ++i) {
    SCOPED_TRACE(columns[i]);
    auto* column = board.findChild<QPlainTextEdit*>(columns[i]);
    EXPECT_FALSE(column->textCursor().hasSelection());
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(column)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->selectionCount(), 0);
    EXPECT_EQ(column->grab().toImage(), before[i]);
  }
}

// The toggle says what pressing it will do.
TEST_F(PriceHistoryWindow, TheToggleNamesTheViewItWillShow) {
  pricehistorywindow* window = doubleclick(5);
  QPushButton* toggle = window->tabletoggle();
  EXPECT_EQ(toggle->text(), QString("&Table view"));
  toggle->click();
  EXPECT_TRUE(window->table()->isVisible());
  EXPECT_EQ(toggle->text(), QString("&Chart view"));
  toggle->click();
  EXPECT_TRUE(window->chart()->isVisible());
  EXPECT_EQ(toggle->text(), QString("&Table view"));
}

}  // namespace
}  // namespace cashvale::ui
