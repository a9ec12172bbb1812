// The main window played by keyboard: what moves the focus must not trade.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "support/boardwithfakes.h"
#include "support/windowtesting.h"
#include "ui/board/boardlabels.h"
#include "ui/board/buywindow.h"
#include "ui/mainwindow.h"
#include "ui/shared/boardcolours.h"
#include "ui/shared/focusframe.h"
#include "ui/shared/statusvalue.h"

namespace {

using cashvale::gamestate;
using cashvale::testkit::changestate;

class KeyboardPlay : public testing::Test, protected cashvale::testkit::boardwithfakes {
 protected:
  void SetUp() override {
    window->open();
    activate(window.get());
    // A holding in every row, so that any sale would show.
    changestate(window->game(), [&](gamestate& state) {
      for (double& held : state.shares) held = 10;
    });
  }

  QListWidget* list(const char* name) { return child<QListWidget>(name); }

  static void activate(QWidget* shown) { ASSERT_TRUE(cashvale::testkit::activate(shown)); }

  // Nothing was sold and no buy dialog opened since the game began.
  void expectnotrade() {
    EXPECT_EQ(window->game().state().cash, std::nullopt);
    for (double held : window->game().state().shares) EXPECT_EQ(held, 10);
    EXPECT_EQ(window->currentbuywindow(), nullptr);
    EXPECT_EQ(out.mainplays, 1);  // the new game's tune only: a sale plays it too
  }
};

struct listcase {
  const char* list;
  int tabs;  // from the "Shares" column
};

class FocusArriving : public KeyboardPlay, public testing::WithParamInterface<listcase> {};

TEST_P(FocusArriving, TabIntoAListTradesNothing) {
  child<QPlainTextEdit>("numberofshares")->setFocus(Qt::OtherFocusReason);
  for (int i = 0; i < GetParam().tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), list(GetParam().list));
  expectnotrade();
}

TEST_P(FocusArriving, ActivatingTheWindowAgainTradesNothing) {
  list(GetParam().list)->setFocus(Qt::TabFocusReason);
  QWidget other;
  other.show();
  activate(&other);
  activate(window.get());
  EXPECT_EQ(QApplication::focusWidget(), list(GetParam().list));
  expectnotrade();
}

TEST_P(FocusArriving, PlayAgainWithTheListFocusedTradesNothing) {
  QListWidget* focused = list(GetParam().list);
  focused->setFocus(Qt::TabFocusReason);
  changestate(window->game(), [&](gamestate& state) { state.daysleft = 1; });
  out.answers = {true};
  clickpicture();
  ASSERT_EQ(window->game().state().daysleft, 100);  // a fresh game
  activate(window.get());
  focused->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(window->game().state().cash, std::nullopt);
  EXPECT_EQ(window->currentbuywindow(), nullptr);
  EXPECT_EQ(focused->selectedItems().size(), 0);
}

INSTANTIATE_TEST_SUITE_P(SellAndBuy, FocusArriving, testing::Values(listcase{"List1", 1}, listcase{"List2", 2}),
                         [](const auto& info) { return std::string(info.param.list); });

// Once the focus is in the sell list, each key that moves the selection sells the row it lands on.
TEST_F(KeyboardPlay, KeysThatMoveTheSelectionSell) {
  QListWidget* sell = list("List1");
  sell->setFocus(Qt::TabFocusReason);
  const struct {
    int key;
    int row;  // list position sold; -1: wherever the key lands
  } moves[] = {{Qt::Key_Home, 0},    {Qt::Key_Down, 1}, {Qt::Key_End, 29},
               {Qt::Key_PageUp, -1}, {Qt::Key_I, 16},   {Qt::Key_Up, 15}};  // I: the first symbol with I, IBM
  for (const auto& move : moves) {
    changestate(window->game(), [&](gamestate& state) {
      state.cash = 0;
      for (double& held : state.shares) held = 10;
    });
    QTest::keyClick(sell, Qt::Key(move.key), Qt::NoModifier);
    const int row = move.row >= 0 ? move.row : sell->currentRow();
    SCOPED_TRACE(row);
    ASSERT_GE(row, 0);
    EXPECT_EQ(window->game().state().shares[std::size_t(row)], 0);
    EXPECT_GT(*window->game().state().cash, 0);
  }
}

TEST_F(KeyboardPlay, ArrowInTheBuyListOpensTheDialogForThatRow) {
  QListWidget* buy = list("List2");
  buy->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(window->currentbuywindow(), nullptr);
  QTest::keyClick(buy, Qt::Key_Home);
  ASSERT_NE(window->currentbuywindow(), nullptr);
  EXPECT_EQ(window->currentbuywindow()->findChild<QWidget*>("whichone")->property("text").toString(), "ALD");
  QTest::keyClick(buy, Qt::Key_Down);
  EXPECT_EQ(window->currentbuywindow()->findChild<QWidget*>("whichone")->property("text").toString(), "AA");
}

TEST_F(KeyboardPlay, ClickOnTheRowTheFocusMadeCurrentSellsItOnce) {
  QListWidget* sell = list("List1");
  sell->setFocus(Qt::TabFocusReason);
  changestate(window->game(), [&](gamestate& state) { state.cash = 0; });
  cashvale::testkit::clickrow(sell, 0);
  EXPECT_EQ(window->game().state().shares[0], 0);
  EXPECT_EQ(out.mainplays, 2);  // the new game, then one sale
}

// What a screen reader gets for a widget: its role, name, value and text.
struct announced {
  QAccessible::Role role;
  QString name, value, text;
};

announced announce(QWidget* widget) {
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
  if (!reader) return {QAccessible::NoRole, {}, {}, {}};
  QAccessibleTextInterface* text = reader->textInterface();
  return {reader->role(), reader->text(QAccessible::Name), reader->text(QAccessible::Value),
          text ? text->text(0, text->characterCount()) : QString()};
}

TEST_F(KeyboardPlay, StatusValuesAreAnnouncedWithTheirCaptionAndFollowTheGame) {
  const struct {
    const char* widget;
    const char* caption;
  } values[] = {{"mon", "CASH"}, {"svalue", "STOCK VALUE"}, {"daysleft", "Days Left"}};
  const auto expectshown = [&](const char* widget, const char* caption, const QString& value) {
    SCOPED_TRACE(caption);
    QWidget* shown = child<QWidget>(widget);
    const announced heard = announce(shown);
    EXPECT_EQ(heard.name, caption);
    EXPECT_EQ(heard.text, value);
    EXPECT_EQ(heard.value, value);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(shown);
    EXPECT_TRUE(reader->state().readOnly);
    EXPECT_TRUE(reader->state().focusable);
  };
  changestate(window->game(), [&](gamestate& state) {
    for (double& held : state.shares) held = 0;
  });
  // A fresh game: cash and stock value blank, 100 days.
  expectshown("mon", "CASH", "");
  expectshown("svalue", "STOCK VALUE", "");
  expectshown("daysleft", "Days Left", "100");
  window->findChild<QAction*>("getloan")->trigger();
  QTest::keyClick(child<QWidget>("Image1"), Qt::Key_Space);
  expectshown("mon", "CASH", "1000");
  expectshown("svalue", "STOCK VALUE", "0");
  expectshown("daysleft", "Days Left", "99");
  for (const auto& value : values) {
    // Typing into a value changes nothing.
    QTest::keyClicks(child<QWidget>(value.widget), "5");
  }
  EXPECT_EQ(announce(child<QWidget>("mon")).text, "1000");
}

// A screen reader reads a focused value as its line at the caret, in runs of
// text attributes: both must hold the whole value, and Tab must select nothing
// (a selection is read apart from the caption). The focus shows as a frame.
TEST_F(KeyboardPlay, ValueReachedByTabReadsWholeAndShowsTheFocus) {
  window->findChild<QAction*>("getloan")->trigger();
  ASSERT_TRUE(cashvale::testkit::activate(window.get()));
  child<QWidget>("Image1")->setFocus(Qt::TabFocusReason);
  for (const char* name : {"mon", "svalue", "daysleft"}) {
    SCOPED_TRACE(name);
    auto* value = child<QLineEdit>(name);
    value->setText("790");
    const QImage unfocused = value->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(value->hasFocus());
    EXPECT_FALSE(value->hasSelectedText());
    EXPECT_NE(value->grab().toImage(), unfocused);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(value)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->selectionCount(), 0);
    int start = -1, end = -1;
    for (int offset : {0, 2, text->cursorPosition()}) {
      EXPECT_EQ(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), "790") << offset;
      EXPECT_EQ(start, 0);
      EXPECT_EQ(end, 3);
    }
    EXPECT_EQ(text->textAtOffset(2, QAccessible::CharBoundary, &start, &end), "0");
    text->attributes(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 3);
  }
}

TEST_F(KeyboardPlay, TabGoesFromTheListsToThePictureThenToEachValue) {
  list("List1")->setFocus(Qt::TabFocusReason);
  QStringList reached;
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(reached, QStringList({"List2", "Image1", "mon", "svalue", "daysleft"}));
  expectnotrade();
}

// The pixels a focus frame changed: in its own colour, in its edge's, and in any other.
struct framepixels {
  int frame = 0, edge = 0, other = 0;
};

framepixels changedpixels(const QImage& before, const QImage& after, QColor frame) {
  const QColor edge = cashvale::ui::focusedgecolour(frame);
  framepixels changed;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x) {
      const QColor pixel = after.pixelColor(x, y);
      if (before.pixelColor(x, y) == pixel) continue;
      ++(pixel == frame ? changed.frame : pixel == edge ? changed.edge : changed.other);
    }
  return changed;
}

// Reached by Tab, each stop shows a solid frame, two pixels wide at ratio 1 and
// wider by the pixel ratio, in a colour that stands out on its own background,
// with an inner edge in the opposite of black and white: around a whole column
// or value, the company column's current row, and the list's first row while
// the list has no current row.
TEST_F(KeyboardPlay, TabShowsAFrameWhereTheKeysAre) {
  const struct {
    const char* reached;
    const char* from;
    QColor colour;
    QSize around;    // the frame's outer size in logical pixels, about
    bool textontop;  // a row's frame, with its text drawn over it
  } stops[] = {{"stock", "text1", Qt::white, {159, 13}, true},
               {"lastprice", "stock", Qt::white, {55, 399}, false},
               {"List1", "numberofshares", Qt::white, {31, 13}, true},
               {"Image1", "List2", Qt::black, {64, 57}, false},
               {"svalue", "mon", Qt::white, {105, 25}, false}};
  for (const auto& stop : stops) {
    SCOPED_TRACE(stop.reached);
    QWidget* reached = child<QWidget>(stop.reached);
    child<QWidget>(stop.from)->setFocus(Qt::OtherFocusReason);
    const QImage before = reached->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(reached->hasFocus());
    const QImage after = reached->grab().toImage();
    const framepixels changed = changedpixels(before, after, stop.colour);
    const qreal ratio = after.devicePixelRatio();
    const double perimeter = 2.0 * (stop.around.width() + stop.around.height()) * ratio;
    // Filled rings at whole device pixels: nothing blended, but where a row's text lies over its frame.
    EXPECT_LE(changed.other, stop.textontop ? 0.1 * changed.frame : 0);
    // Each ring is as wide as its logical pixels times the ratio, less what was already in its colour.
    EXPECT_GT(changed.frame, 0.6 * perimeter * std::floor(cashvale::ui::focusframewidth * ratio));
    EXPECT_GT(changed.edge, 0.6 * perimeter * std::floor(cashvale::ui::focusedgewidth * ratio));
    EXPECT_LT(changed.frame + changed.edge, 1.1 * perimeter * std::ceil((cashvale::ui::focusframewidth + 1) * ratio));
  }
  EXPECT_EQ(list("List1")->currentRow(), -1);
  expectnotrade();
}

// A player who only clicks sees the board as it always was.
TEST_F(KeyboardPlay, FocusByClickShowsNoFrame) {
  auto* column = child<QPlainTextEdit>("stock");
  child<QWidget>("text1")->setFocus(Qt::OtherFocusReason);
  const QImage unfocused = column->grab().toImage();
  QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_TRUE(column->hasFocus());
  EXPECT_EQ(column->grab().toImage(), unfocused);
}

TEST_F(KeyboardPlay, PictureIsAPushButtonThatAdvancesADay) {
  QWidget* picture = child<QWidget>("Image1");
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(picture);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->role(), QAccessible::Button);
  EXPECT_EQ(reader->text(QAccessible::Name), "Next day");
  EXPECT_TRUE(reader->state().focusable);
  QAccessibleActionInterface* actions = reader->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(window->game().state().daysleft, 99);

  picture->setFocus(Qt::TabFocusReason);
  for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(picture, Qt::Key(key));
  EXPECT_EQ(window->game().state().daysleft, 96);
  QTest::keyClick(picture, Qt::Key_A);
  EXPECT_EQ(window->game().state().daysleft, 96);
}

TEST_F(KeyboardPlay, BuyDialogReadsTheSymbolPriceAndMaximum) {
  changestate(window->game(), [&](gamestate& state) { state.cash = 1000; });
  QTest::keyClick(list("List2"), Qt::Key_Home);
  ASSERT_NE(window->currentbuywindow(), nullptr);
  QStringList heard;
  for (QWidget* shown : window->currentbuywindow()->findChildren<QWidget*>()) {
    const announced said = announce(shown);
    if (said.role == QAccessible::StaticText) heard << said.name;
  }
  for (const char* expected : {"How many shares of ", "ALD", "at $", "42", "each", "do you wish to buy?   max.", "23"})
    EXPECT_TRUE(heard.contains(expected)) << expected << " not in " << heard.join('|').toStdString();
}

// Where the text's pixels lie on the teal board, and their darkest and brightest green.
struct inked {
  QRect box;
  int leastgreen = 255, mostgreen = 0;
  bool operator==(const inked&) const = default;
};

inked inkof(const QImage& image) {
  inked found;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel == cashvale::ui::teal) continue;
      found.box |= QRect(x, y, 1, 1);
      found.leastgreen = std::min(found.leastgreen, pixel.green());
      found.mostgreen = std::max(found.mostgreen, pixel.green());
    }
  return found;
}

void PrintTo(const inked& ink, std::ostream* os) {
  *os << ink.box.x() << ',' << ink.box.y() << ' ' << ink.box.width() << 'x' << ink.box.height() << " green "
      << ink.leastgreen << ".." << ink.mostgreen;
}

// A value must look as the plain status text it replaced: the same text in
// the same place and colour on the teal board. Only the anti-aliasing of a
// centred text may differ, by where within a pixel it starts.
TEST(StatusValueLook, DrawsLikeAStatusText) {
  const struct {
    const char* text;
    Qt::Alignment alignment;
    double points;
    bool samepixels;
  } looks[] = {{"1000", Qt::AlignRight, 13.5, true},
               {"-123456", Qt::AlignRight, 13.5, true},
               {"100", Qt::AlignHCenter, 12, false}};
  for (const auto& look : looks) {
    SCOPED_TRACE(look.text);
    QWidget board;
    board.setAutoFillBackground(true);
    QPalette colours = board.palette();
    colours.setColor(QPalette::Window, cashvale::ui::teal);
    board.setPalette(colours);
    board.resize(300, 60);
    const cashvale::ui::twipsplace place(150, 150, 1575, 375);
    const cashvale::ui::statuslook green{.colour = Qt::green, .points = look.points, .alignment = look.alignment};
    QLabel* label = cashvale::ui::makestatus(&board, look.text, place, green);
    const QImage before = board.grab(place.pixels()).toImage();
    delete label;
    QLineEdit* value = cashvale::ui::makestatusvalue(&board, "CASH", place, green);
    value->setText(look.text);
    const QImage after = board.grab(place.pixels()).toImage();
    EXPECT_EQ(inkof(before), inkof(after));
    if (look.samepixels) {
      EXPECT_TRUE(before == after);
    }
  }
}

}  // namespace
