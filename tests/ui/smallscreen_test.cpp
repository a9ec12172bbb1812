// The board on a 1366 x 768 screen at pixel ratio 2, where it is taller than the window:
// every row, every list and the picture can be scrolled into view and clicked.
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "support/boardwithfakes.h"
#include "support/windowtesting.h"
#include "ui/board/buywindow.h"
#include "ui/desktop/fonts.h"
#include "ui/mainwindow.h"
#include "ui/shared/clickablepicture.h"

namespace cashvale::ui {
namespace {

using cashvale::testkit::changestate;
using cashvale::testkit::namedchild;

class SmallScreen : public testing::Test, protected cashvale::testkit::boardwithfakes {
 protected:
  void SetUp() override {
    window->open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    scroller = child<QScrollArea>("boardscroller");
    changestate(window->game(), [&](gamestate& state) {
      for (double& held : state.shares) held = 1;
    });
  }

  // Scrolls the board as a player drags its scroll bar, until that part of the
  // widget is wholly in view; false if no position shows it.
  bool scrollintoview(QWidget* widget, const QRect& part) {
    QScrollBar* bar = scroller->verticalScrollBar();
    for (int value = bar->minimum(); value <= bar->maximum(); ++value) {
      bar->setValue(value);
      const QRect shown(widget->mapTo(scroller->viewport(), part.topLeft()), part.size());
      if (scroller->viewport()->rect().contains(shown)) return true;
    }
    return false;
  }

  // The widget a click at the middle of that part would reach, as the window finds it.
  QWidget* underpointer(QWidget* widget, const QRect& part) {
    return window->childAt(widget->mapTo(window.get(), part.center()));
  }

  void click(QWidget* widget, const QRect& part) {
    QWidget* reached = underpointer(widget, part);
    ASSERT_NE(reached, nullptr);
    QTest::mouseClick(reached, Qt::LeftButton, {}, reached->mapFrom(widget, part.center()));
  }

  QScrollArea* scroller = nullptr;
};

TEST_F(SmallScreen, TheScreenIsSmallAndTheBoardTallerThanTheWindow) {
  EXPECT_EQ(QGuiApplication::primaryScreen()->size(), QSize(683, 384));
  EXPECT_EQ(window->devicePixelRatio(), 2);
  EXPECT_LE(window->frameGeometry().height(), 384);
  // Otherwise nothing below would need a scroll.
  EXPECT_LT(scroller->viewport()->height(), child<QWidget>("Image1")->geometry().bottom());
  EXPECT_TRUE(QTest::qWaitFor([&] { return scroller->verticalScrollBar()->isVisible(); }, 5000));
}

TEST_F(SmallScreen, EveryRowOfEveryColumnCanBeReachedAndClicked) {
  for (const char* name : {"text1", "stock", "lastprice", "newprice", "changeofprice", "numberofshares"}) {
    auto* column = child<QPlainTextEdit>(name);
    for (int row = 1; row <= 30; ++row) {
      SCOPED_TRACE(std::string(name) + " row " + std::to_string(row));
      const QRect line = column->cursorRect(QTextCursor(column->document()->findBlockByNumber(row - 1)));
      const QRect part(4, line.top(), 20, line.height());
      ASSERT_TRUE(scrollintoview(column->viewport(), part));
      EXPECT_EQ(underpointer(column->viewport(), part), column->viewport());
      const int plays = out.mainplays;
      click(column->viewport(), part);
      EXPECT_EQ(out.mainplays, plays + 1);
    }
  }
}

TEST_F(SmallScreen, EveryRowOfBothListsCanBeReachedAndClicked) {
  auto* sell = child<QListWidget>("List1");
  auto* buy = child<QListWidget>("List2");
  changestate(window->game(), [&](gamestate& state) { state.cash = 100000; });
  for (int position = 0; position < 30; ++position) {
    SCOPED_TRACE(position);
    const QRect sellrow = sell->visualItemRect(sell->item(position));
    ASSERT_TRUE(scrollintoview(sell->viewport(), sellrow));
    EXPECT_EQ(underpointer(sell->viewport(), sellrow), sell->viewport());
    click(sell->viewport(), sellrow);
    EXPECT_EQ(window->game().state().shares[std::size_t(position)], 0);  // sold

    const QRect buyrow = buy->visualItemRect(buy->item(position));
    ASSERT_TRUE(scrollintoview(buy->viewport(), buyrow));
    EXPECT_EQ(underpointer(buy->viewport(), buyrow), buy->viewport());
    click(buy->viewport(), buyrow);
    buywindow* dialog = window->currentbuywindow();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(namedchild<QWidget>(*dialog, "whichone")->property("text").toString().trimmed(),
              QString::fromLatin1(stock(position + 1).symbol).trimmed());
    dialog->close();
  }
}

TEST_F(SmallScreen, ThePictureCanBeReachedAndClicked) {
  auto* picture = child<clickablepicture>("Image1");
  ASSERT_TRUE(scrollintoview(picture, picture->rect()));
  EXPECT_EQ(underpointer(picture, picture->rect()), picture);
  click(picture, picture->rect());
  EXPECT_EQ(window->game().state().daysleft, 99);
}

// A notch of the wheel, sent as the window system would, less the spontaneity
// that lets Qt pass an ignored wheel on to the parent: so the column and the
// board are asked in turn.
bool wheeldown(QWidget* widget) {
  const QPointF at(10, 100);
  QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
  return wheel.isAccepted();
}

// The wheel over any column leaves it to the board, which scrolls as a whole:
// every column stays level with the lists.
TEST_F(SmallScreen, TheWheelScrollsTheBoardAndNoColumnOnItsOwn) {
  const char* const columns[] = {"text1", "stock", "lastprice", "newprice", "changeofprice", "numberofshares"};
  QScrollBar* bar = scroller->verticalScrollBar();
  for (const char* name : columns) {
    SCOPED_TRACE(name);
    auto* column = child<QPlainTextEdit>(name);
    for (int notch = 0; notch < 3; ++notch) EXPECT_FALSE(wheeldown(column->viewport()));
    EXPECT_EQ(column->verticalScrollBar()->value(), 0);
  }
  bar->setValue(0);
  for (int notch = 0; notch < 5; ++notch) wheeldown(scroller->viewport());
  EXPECT_EQ(bar->value(), bar->maximum());
  // Nor do the keys scroll a column on its own.
  auto* companies = child<QPlainTextEdit>("stock");
  companies->setFocus(Qt::TabFocusReason);
  QTest::keyClick(companies, Qt::Key_End);
  EXPECT_EQ(companies->verticalScrollBar()->value(), 0);
}

// The keys bring what they reach into view: the picture by Tab, the last company by End.
TEST_F(SmallScreen, TheKeysScrollTheBoardToWhereTheyAre) {
  ASSERT_TRUE(cashvale::testkit::activate(window.get()));
  const auto inview = [&](QWidget* widget, const QRect& part) {
    return scroller->viewport()->rect().contains(
        QRect(widget->mapTo(scroller->viewport(), part.topLeft()), part.size()));
  };
  auto* picture = child<QWidget>("Image1");
  scroller->verticalScrollBar()->setValue(0);
  ASSERT_FALSE(inview(picture, picture->rect()));
  child<QWidget>("List2")->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), picture);
  EXPECT_TRUE(inview(picture, picture->rect()));

  auto* companies = child<QPlainTextEdit>("stock");
  scroller->verticalScrollBar()->setValue(0);
  companies->setFocus(Qt::TabFocusReason);
  QTest::keyClick(companies, Qt::Key_End);
  const QRect last = companies->cursorRect(QTextCursor(companies->document()->findBlockByNumber(29)));
  EXPECT_TRUE(inview(companies->viewport(), QRect(4, last.top(), 20, last.height())));
}

}  // namespace
}  // namespace cashvale::ui

// A 1366 x 768 screen at pixel ratio 2, whatever the test is started with.
int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" CASHVALE_SMALLSCREEN);
  qputenv("QT_SCALE_FACTOR", "2");
  QTemporaryDir settings;  // the tests' own settings, never the player's
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
  QApplication app(argc, argv);
  cashvale::ui::installfontsubstitutions();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
