// The main window driven through its real widgets.
#include "ui/mainwindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "support/boardwithfakes.h"
#include "support/windowtesting.h"
#include "ui/board/boardlayout.h"
#include "ui/board/buywindow.h"
#include "ui/credits/about.h"
#include "ui/credits/credits.h"
#include "ui/desktop/fonts.h"
#include "ui/files/loadwindow.h"
#include "ui/files/savewindow.h"
#include "ui/shared/clickablepicture.h"

using cashvale::gamestate;
using cashvale::testkit::changestate;
using cashvale::testkit::clickrow;
using cashvale::testkit::lineof;
using cashvale::ui::buywindow;
using cashvale::ui::mainwindow;

namespace {

class MainWindow : public testing::Test, protected cashvale::testkit::boardwithfakes {
 protected:
  // Reads through the Qt property named text, so one helper serves labels and line edits alike. A
  // widget without such a property yields an empty string, which looks the same as an empty field.
  QString text(const char* shown) { return child<QWidget>(shown)->property("text").toString(); }

  void SetUp() override { window->open(); }
};

TEST_F(MainWindow, OpensOnANewGame) {
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QString("Ca$hvale"));
  EXPECT_EQ(lineof(child<QPlainTextEdit>("newprice"), 1), QString(" 42"));
  EXPECT_EQ(lineof(child<QPlainTextEdit>("lastprice"), 30), QString(" 35"));
  EXPECT_EQ(lineof(child<QPlainTextEdit>("text1"), 4), QString("T "));
  EXPECT_EQ(lineof(child<QPlainTextEdit>("stock"), 17), QString("International Business Machines"));
  // Cash and stock value are blank on a new game, not "0"; the stock value turns into "0" only
  // after a day has been played.
  EXPECT_EQ(text("mon"), QString());
  EXPECT_EQ(text("svalue"), QString());
  EXPECT_EQ(text("daysleft"), QString("100"));
  EXPECT_EQ(out.notes.size(), std::size_t(1));
  EXPECT_TRUE(out.notes[0].find("Welcome to Ca$hvale") != std::string::npos);
  EXPECT_EQ(out.mainplays, 1);
}

TEST_F(MainWindow, PictureAdvancesADay) {
  clickpicture();
  // Pins how many random numbers one day uses. A draw added, dropped or made conditional changes
  // this count even when the prices still come out right.
  EXPECT_EQ(random.draws, 41);
  EXPECT_EQ(text("daysleft"), QString("99"));
  // Every factor draw is 0.9: group 4 moves by trunc(0.9 x 12.3 - 4) = 7.
  EXPECT_EQ(lineof(child<QPlainTextEdit>("newprice"), 1), QString(" 49"));
  // The change column holds the new price less the old one: 49 - 42 = 7.
  EXPECT_EQ(lineof(child<QPlainTextEdit>("changeofprice"), 1), QString(" 7"));
  EXPECT_EQ(text("svalue"), QString("0"));
}

TEST_F(MainWindow, SellListSellsOnClickAndOnArrowKeys) {
  changestate(window->game(), [&](gamestate& state) {
    state.shares[0] = 10;
    state.shares[1] = 2;
    state.cash = 0;
  });
  auto* List1 = child<QListWidget>("List1");
  clickrow(List1, 0);
  EXPECT_EQ(text("mon"), QString("420"));
  EXPECT_EQ(window->game().state().shares[0], 0.0);
  EXPECT_EQ(out.mainplays, 2);  // the new game, then one sale for one click
  QTest::keyClick(List1, Qt::Key_Down);
  EXPECT_EQ(text("mon"), QString("578"));  // 420 + 2 x 79
  EXPECT_EQ(lineof(child<QPlainTextEdit>("numberofshares"), 2), QString(" 0"));
  EXPECT_EQ(out.mainplays, 3);
}

TEST_F(MainWindow, ClickOnTheSelectedRowSellsAgain) {
  auto* List1 = child<QListWidget>("List1");
  clickrow(List1, 5);
  changestate(window->game(), [&](gamestate& state) {
    state.shares[5] = 3;
    state.cash = 0;
  });
  clickrow(List1, 5);
  EXPECT_EQ(text("mon"), QString("174"));  // 3 x 58
  EXPECT_EQ(out.mainplays, 3);
}

TEST_F(MainWindow, BuyListOpensTheDialogAndEnterBuys) {
  changestate(window->game(), [&](gamestate& state) { state.cash = 1000; });
  clickrow(child<QListWidget>("List2"), 0);
  buywindow* dialog = window->currentbuywindow();
  ASSERT_TRUE(dialog && dialog->isVisible());
  EXPECT_EQ(dialog->findChild<QLabel*>("whichone")->text(), QString("ALD"));
  EXPECT_EQ(dialog->findChild<QLabel*>("max1")->text(), QString("23"));
  auto* quantity = dialog->findChild<QLineEdit*>("howmany");
  QTest::keyClicks(quantity, "23");
  QTest::keyClick(quantity, Qt::Key_Return);
  EXPECT_EQ(text("mon"), QString("34"));
  EXPECT_EQ(text("svalue"), QString("966"));
  EXPECT_EQ(lineof(child<QPlainTextEdit>("numberofshares"), 1), QString(" 23"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window->currentbuywindow(); }, 5000));  // closed and deleted
}

TEST_F(MainWindow, BuyDialogRefusesWithTheNoteAndStaysOpen) {
  changestate(window->game(), [&](gamestate& state) { state.cash = 1000; });
  QTest::keyClick(child<QListWidget>("List2"), Qt::Key_Down);  // keyboard selection of row 1
  buywindow* dialog = window->currentbuywindow();
  ASSERT_TRUE(dialog);
  auto* quantity = dialog->findChild<QLineEdit*>("howmany");
  QTest::keyClicks(quantity, "24");
  QTest::keyClick(quantity, Qt::Key_Enter);
  EXPECT_EQ(out.notes.back(), std::string("You don't have enouph money."));
  EXPECT_EQ(text("mon"), QString("1000"));
  EXPECT_TRUE(window->currentbuywindow() && window->currentbuywindow()->isVisible());
  EXPECT_EQ(quantity->text(), QString("24"));
}

TEST_F(MainWindow, ExitGameAsksAndNoKeepsTheGame) {
  clickpicture();
  out.answers = {false};
  ASSERT_TRUE(cashvale::testkit::activate(window.get()));
  QTest::keyClick(window.get(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(out.questions.size(), std::size_t(1));
  EXPECT_EQ(out.questions[0], std::string("Are you sure you want to quit?"));
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(text("daysleft"), QString("99"));
  out.answers = {true};
  trigger("exitgame");
  EXPECT_EQ(ended, 1);
}

TEST_F(MainWindow, ColumnClickPlaysTheTuneAndChangesNothing) {
  for (const char* name : {"text1", "stock", "lastprice", "newprice", "changeofprice", "numberofshares"}) {
    // Taken again for each column, so every click has to add exactly one play; a total at the end
    // could hide one column playing twice and another not at all.
    const int before = out.mainplays;
    auto* column = child<QPlainTextEdit>(name);
    const QString shown = column->toPlainText();
    // A QPlainTextEdit is a scroll area that receives its mouse events on the viewport. A click
    // sent to the widget itself would not go the way a player's click does.
    QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(out.mainplays, before + 1);
    EXPECT_EQ(column->toPlainText(), shown);
  }
  EXPECT_EQ(text("daysleft"), QString("100"));
  EXPECT_EQ(out.notes.size(), std::size_t(1));
}

// Only the columns play it: a click on a side window or on the buy dialog does not.
TEST_F(MainWindow, ClickOnASideWindowOrTheBuyDialogPlaysNoTune) {
  trigger("menuabout");
  auto* about = cashvale::testkit::visiblewindow<cashvale::ui::aboutwindow>();
  ASSERT_NE(about, nullptr);
  changestate(window->game(), [&](gamestate& state) { state.cash = 1000; });
  clickrow(child<QListWidget>("List2"), 0);
  auto* dialog = window->currentbuywindow();
  ASSERT_NE(dialog, nullptr);
  const int before = out.mainplays;
  for (QWidget* clicked : {static_cast<QWidget*>(about), static_cast<QWidget*>(dialog)})
    QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(2, clicked->height() - 2));
  EXPECT_EQ(out.mainplays, before);
}

TEST_F(MainWindow, MenusCarryTheirTitlesAndShortcuts) {
  QStringList titles;
  // The texts are compared in full, with the ampersands that mark the Alt keys and the trailing
  // blank in "&View ".
  for (QAction* entry : window->menuBar()->actions()) titles << entry->text();
  EXPECT_EQ(titles, QStringList({"&File", "&View ", "&Bank", "&About..."}));
  EXPECT_EQ(child<QAction>("save")->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(child<QAction>("load")->shortcut(), QKeySequence("Ctrl+L"));
  EXPECT_EQ(child<QAction>("exitgame")->text(), QString("E&xit Game"));
}

TEST_F(MainWindow, BankMenuLendsAndTheViewMenuTellsTheObjective) {
  // The loan brings 1000 in cash but 1150 is due back, the loan plus 15 percent, so paying it back
  // at once must be refused.
  trigger("getloan");
  EXPECT_EQ(text("mon"), QString("1000"));
  trigger("objective");
  // rfind with position 0 can match only at the very start, so the comparison with 0 means "begins
  // with".
  EXPECT_TRUE(out.notes.back().rfind("Your objective is to get $2000", 0) == 0);
  trigger("payloan");
  EXPECT_EQ(out.notes.back(), std::string("You don't have enouph money to pay back you loan with intrest ($1150)."));
}

TEST_F(MainWindow, BoardUsesTheStandInFontsAndFitsItsLabels) {
  // QFontInfo reports the font Qt really resolved, where the widget's own font would only repeat
  // the family that was asked for. A missing font therefore shows up here.
  EXPECT_EQ(QFontInfo(child<QWidget>("newprice")->font()).family(), QString("Liberation Sans"));
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    // A label on one line has to fit in width, with one pixel of tolerance for rounding. A label
    // that wraps may want more width, and is held to its height at the given width by the next
    // check instead.
    EXPECT_TRUE(label->sizeHint().width() <= label->width() + 1 || label->wordWrap()) << label->text().toStdString();
    EXPECT_TRUE(label->heightForWidth(label->width()) <= label->height() || !label->wordWrap())
        << label->text().toStdString();
  }
}

TEST_F(MainWindow, PictureIsDrawnForTheScreensPixelRatio) {
  auto* picture = child<cashvale::ui::clickablepicture>("Image1");
  picture->grab();  // paints it
  const qreal ratio = picture->devicePixelRatioF();
  EXPECT_EQ(picture->shown().devicePixelRatio(), ratio);
  // The picture measures 66 x 59 logical pixels, and its pixmap must hold that size times the
  // screen's ratio: at a ratio of 2 that is 132 x 118. Otherwise it would be scaled and look
  // blurred.
  EXPECT_EQ(picture->shown().size(), (QSizeF(66, 59) * ratio).toSize());
  // The area inside the label's frame must hold the whole picture, or its edges would be cut off.
  EXPECT_TRUE(picture->contentsRect().width() >= 66 && picture->contentsRect().height() >= 59);
}

TEST_F(MainWindow, EveryPieceOfTheBoardStandsWhereTheTablePutsIt) {
  using cashvale::ui::boardplaces;
  // Pairs an object name with its entry in the layout table. The entry is held by reference, so it
  // is the table itself that is compared and not a copy of its numbers.
  struct placed {
    const char* objectname;
    const cashvale::ui::twipsplace& place;
  };
  for (const placed& each :
       {placed{"text1", boardplaces.symbols}, placed{"stock", boardplaces.companies},
        placed{"lastprice", boardplaces.lastprice}, placed{"newprice", boardplaces.newprice},
        placed{"changeofprice", boardplaces.changeofprice}, placed{"numberofshares", boardplaces.numberofshares},
        placed{"List1", boardplaces.selllist}, placed{"List2", boardplaces.buylist}, placed{"mon", boardplaces.cash},
        placed{"svalue", boardplaces.stockvalue}, placed{"daysleft", boardplaces.daysleft},
        placed{"Image1", boardplaces.daypicture}})
    EXPECT_EQ(child<QWidget>(each.objectname)->geometry(), each.place.pixels()) << each.objectname;
  // The headers are looked up by the text they show, so this relies on no earlier label carrying
  // the same text as a header.
  for (const cashvale::ui::boardheader& header : boardplaces.headers) {
    const auto labels = window->findChildren<QLabel*>();
    const auto found = std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == header.text; });
    // Must be an ASSERT: the line after it dereferences the iterator, which is invalid when no
    // label was found.
    ASSERT_NE(found, labels.end()) << header.text;
    EXPECT_EQ((*found)->geometry(), header.place.pixels()) << header.text;
  }
  EXPECT_EQ(child<QWidget>("board")->minimumSize(), boardplaces.board.pixels());
}

TEST_F(MainWindow, ListRowsLineUpWithTheColumns) {
  auto* List1 = child<QListWidget>("List1");
  auto* column = child<QPlainTextEdit>("newprice");
  // The pitch is the distance from the top of one row to the top of the next. The lists and the
  // columns are different kinds of widget with their own line heights, and even one pixel of
  // difference would add up to 29 by the thirtieth row.
  const int listpitch = List1->visualItemRect(List1->item(1)).top() - List1->visualItemRect(List1->item(0)).top();
  const int columnpitch = column->cursorRect(QTextCursor(column->document()->findBlockByNumber(1))).top() -
                          column->cursorRect(QTextCursor(column->document()->firstBlock())).top();
  EXPECT_EQ(listpitch, columnpitch);
  // Row 29 is the last of the thirty stocks; its bottom edge must lie inside the viewport, or the
  // list would have to scroll and lose its alignment with the columns.
  EXPECT_TRUE(List1->visualItemRect(List1->item(29)).bottom() < List1->viewport()->height());
}

TEST_F(MainWindow, LastDayWarnsAndDayZeroEndsThePeriod) {
  changestate(window->game(), [&](gamestate& state) { state.daysleft = 2; });
  clickpicture();
  EXPECT_EQ(out.notes.back(),
            std::string("You only have 1 day left be sure you have enouph money in cash to meet your objective."));
  EXPECT_EQ(text("daysleft"), QString("1"));
  out.answers = {false};
  clickpicture();
  EXPECT_EQ(out.questions.size(), std::size_t(1));
  EXPECT_EQ(ended, 1);
}

// A long day count widens Days Left about its middle instead of losing its first digits.
TEST_F(MainWindow, DaysLeftShowsEveryDigitOfItsCount) {
  auto* daysleft = child<QLineEdit>("daysleft");
  const QRect own = daysleft->geometry();
  for (const auto& [before, shown] : {std::pair{17000.0, "16999"}, std::pair{1000000.0, "999999"},
                                      std::pair{100.0, "99"}, std::pair{17000.0, "16999"}, std::pair{3.0, "2"}}) {
    changestate(window->game(), [days = before](gamestate& state) { state.daysleft = days; });
    clickpicture();
    ASSERT_EQ(text("daysleft"), QString(shown));
    const int textwidth = daysleft->fontMetrics().horizontalAdvance(shown);
    EXPECT_GE(daysleft->width(), textwidth) << shown;
    EXPECT_EQ(daysleft->geometry().center().x(), own.center().x()) << shown;
    if (textwidth + 6 <= own.width()) {
      EXPECT_EQ(daysleft->geometry(), own) << shown;
    }
  }
}

TEST_F(MainWindow, PlayAgainReopensTheWindowOnAFreshGame) {
  changestate(window->game(), [&](gamestate& state) {
    state.daysleft = 1;
    state.factors.group1 = 7.0f;
  });
  child<QListWidget>("List1")->setCurrentRow(3);
  out.answers = {true};
  clickpicture();
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(text("daysleft"), QString("100"));
  EXPECT_EQ(lineof(child<QPlainTextEdit>("changeofprice"), 1), QString(" 0"));
  EXPECT_EQ(child<QListWidget>("List1")->currentRow(), -1);
  EXPECT_NE(out.notes.back().find("Welcome to Ca$hvale"), std::string::npos);
  EXPECT_TRUE(window->game().state().factors.group1.has_value());  // the factors outlive the game
}

TEST_F(MainWindow, VictoryOpensTheCreditsThenTellsThenCloses) {
  changestate(window->game(), [&](gamestate& state) {
    state.daysleft = 1;
    state.level = 3;
    state.cash = 50000;
  });
  clickpicture();
  auto* roll = cashvale::testkit::visiblewindow<cashvale::ui::creditswindow>();
  ASSERT_TRUE(roll);
  EXPECT_EQ(roll->windowTitle(), QString("Ca$hvale"));
  EXPECT_TRUE(!roll->isModal());
  EXPECT_EQ(out.notes.back(),
            std::string("Congratualtions you have beaten this version of Ca$hvale!!!  Check for a new version with "
                        "more levels."));
  EXPECT_TRUE(!window->isVisible());
  EXPECT_EQ(ended, 0);  // the roll stays until the player closes it
  roll->close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !cashvale::testkit::visiblewindow<cashvale::ui::creditswindow>(); }, 5000));
}

TEST_F(MainWindow, AboutShowsAndComesBackUnchanged) {
  trigger("menuabout");
  auto* shown = cashvale::testkit::visiblewindow<cashvale::ui::aboutwindow>();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(!shown->isModal());
  EXPECT_TRUE(window->isVisible());
  shown->closebutton()->click();
  EXPECT_TRUE(!shown->isVisible());
  trigger("menuabout");
  EXPECT_EQ(cashvale::testkit::visiblewindow<cashvale::ui::aboutwindow>(), shown);
}

TEST_F(MainWindow, SaveThenLoadThroughTheFileMenuShowsTheSavedGame) {
  QTemporaryDir folder;
  const QString name = QDir(folder.path()).filePath("game.sve");
  changestate(window->game(), [&](gamestate& state) {
    state.cash = 1234;
    state.shares[0] = 5;
  });
  trigger("save");
  auto* save = cashvale::testkit::visiblewindow<cashvale::ui::savewindow>();
  ASSERT_TRUE(save);
  EXPECT_TRUE(window->isVisible());
  save->findChild<QLineEdit*>()->setText(name);
  QTest::mouseClick(save->findChild<QPushButton*>("actionbutton"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !save->isVisible(); }, 5000));
  EXPECT_TRUE(QFileInfo::exists(name));

  clickpicture();  // the game moves on: cash spent, prices moved
  changestate(window->game(), [&](gamestate& state) { state.cash = 1; });
  ASSERT_TRUE(cashvale::testkit::activate(window.get()));
  QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
  auto* load = cashvale::testkit::visiblewindow<cashvale::ui::loadwindow>();
  ASSERT_TRUE(load);
  load->findChild<QLineEdit*>()->setText(name);
  QTest::mouseClick(load->findChild<QPushButton*>("actionbutton"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !load->isVisible(); }, 5000));
  EXPECT_EQ(text("mon"), QString("1234"));
  EXPECT_EQ(text("daysleft"), QString("100"));
  EXPECT_EQ(text("svalue"), QString("210"));
  EXPECT_EQ(lineof(child<QPlainTextEdit>("numberofshares"), 1), QString(" 5"));
}

TEST_F(MainWindow, PromotionKeepsPlaying) {
  changestate(window->game(), [&](gamestate& state) {
    state.daysleft = 1;
    state.cash = 2000;
  });
  clickpicture();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(text("daysleft"), QString("150"));
  EXPECT_TRUE(out.notes.back().rfind("Congratulations you have met objective #1", 0) == 0);
}

// The status values are labels to the mouse: no drag, double-click or click after them selects or highlights any
// part of them, so the board looks the same pixel for pixel.
struct mousegesture {
  const char* name;
  // A plain function pointer suffices because the gestures below are lambdas that capture nothing.
  void (*perform)(QWidget* value);
};

// Sends one mouse event of the given type, not only a press. For a move Qt expects no button as
// the cause, while held says which buttons are down once the event has happened: left during a
// drag, none on the release. sendEvent delivers at once and does not take ownership, so the event
// can live on the stack.
void press(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

const mousegesture gestures[] = {
    {"drag",
     [](QWidget* value) {
       const int middle = value->height() / 2;
       press(value, QEvent::MouseButtonPress, QPoint(1, middle), Qt::LeftButton);
       // Moves in steps of 4 pixels with the button held, as a real drag arrives. A single jump to
       // the end could miss code that reacts to movement along the way.
       for (int x = 4; x < value->width(); x += 4) press(value, QEvent::MouseMove, QPoint(x, middle), Qt::LeftButton);
       press(value, QEvent::MouseButtonRelease, QPoint(value->width() - 1, middle), Qt::NoButton);
     }},
    {"doubleclick",
     [](QWidget* value) {
       const QPoint at = value->rect().center();
       press(value, QEvent::MouseButtonPress, at, Qt::LeftButton);
       press(value, QEvent::MouseButtonRelease, at, Qt::NoButton);
       // In a double click the second press arrives as a double-click event. Events sent directly
       // are not combined by Qt, so the sequence has to be spelled out.
       press(value, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
       press(value, QEvent::MouseButtonRelease, at, Qt::NoButton);
     }},
};

class StatusValueMouse : public MainWindow,
                         public testing::WithParamInterface<std::tuple<const char*, mousegesture>> {};

TEST_P(StatusValueMouse, ChangesNoPixel) {
  const auto& [name, gesture] = GetParam();
  changestate(window->game(), [&](gamestate& state) {
    state.cash = 123456;
    state.stockvalue = 7890;
  });
  ASSERT_TRUE(cashvale::testkit::activate(window.get()));
  QWidget* board = window->centralWidget();
  const QImage before = board->grab().toImage();
  gesture.perform(child<QWidget>(name));
  EXPECT_EQ(board->grab().toImage(), before);
  EXPECT_FALSE(child<QLineEdit>(name)->hasSelectedText());
  // A click on the background afterwards leaves the board as it was too.
  QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(board->width() - 5, board->height() - 5));
  EXPECT_EQ(board->grab().toImage(), before);
}

INSTANTIATE_TEST_SUITE_P(Gestures, StatusValueMouse,
                         testing::Combine(testing::Values("mon", "svalue", "daysleft"), testing::ValuesIn(gestures)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

// Shown, the save and load windows' name box holds "*.sve" selected, so a name
// typed at once replaces it, and Enter saves or loads under that name.
TEST_F(MainWindow, ANameTypedAtOnceAfterCtrlSOrCtrlLSavesOrLoadsThatName) {
  QTemporaryDir folder;
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  changestate(window->game(), [&](gamestate& state) { state.cash = 1234; });
  ASSERT_TRUE(cashvale::testkit::activate(window.get()));
  for (const char* name : {"first", "second"}) {  // the second time on the window shown again
    SCOPED_TRACE(name);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    auto* save = cashvale::testkit::visiblewindow<cashvale::ui::savewindow>();
    ASSERT_TRUE(save);
    ASSERT_TRUE(cashvale::testkit::activate(save));
    auto* namebox = save->findChild<QLineEdit*>("savefile");
    ASSERT_EQ(QApplication::focusWidget(), namebox);
    EXPECT_EQ(namebox->selectedText(), namebox->text());
    QTest::keyClicks(QApplication::focusWidget(), name);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(QFileInfo::exists(QDir(folder.path()).filePath(QString(name) + ".sve")));
    EXPECT_FALSE(save->isVisible());
    namebox->setText("*.sve");
    QCoreApplication::processEvents();  // the board takes the keys back once the window has gone
    ASSERT_TRUE(cashvale::testkit::activate(window.get()));
  }
  // The load window alike: a name typed at once, then Enter, loads that game.
  changestate(window->game(), [&](gamestate& state) { state.cash = 1; });
  QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
  auto* load = cashvale::testkit::visiblewindow<cashvale::ui::loadwindow>();
  ASSERT_TRUE(load);
  ASSERT_TRUE(cashvale::testkit::activate(load));
  ASSERT_EQ(QApplication::focusWidget(), load->findChild<QLineEdit*>("loadfile"));
  QTest::keyClicks(QApplication::focusWidget(), "first");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(load->isVisible());
  EXPECT_EQ(text("mon"), QString("1234"));
  QDir::setCurrent(previous);
  EXPECT_TRUE(out.notes.size() == 1) << out.notes.back();  // the welcome only
}

// Escape hides each side window as its Cancel or Close does; Enter hides the about window.
TEST_F(MainWindow, EscapeHidesEachSideWindowAndEnterTheAboutWindow) {
  using cashvale::testkit::visiblewindow;
  using cashvale::ui::aboutwindow;
  using cashvale::ui::loadwindow;
  using cashvale::ui::savewindow;
  const struct {
    const char* action;
    QWidget* (*shown)();
    Qt::Key key;
    const char* focused;  // the child that has the keys, or none for the window's own choice
  } cases[] = {{"save", []() -> QWidget* { return visiblewindow<savewindow>(); }, Qt::Key_Escape, "savefile"},
               {"save", []() -> QWidget* { return visiblewindow<savewindow>(); }, Qt::Key_Escape, "File1"},
               {"load", []() -> QWidget* { return visiblewindow<loadwindow>(); }, Qt::Key_Escape, "loadfile"},
               {"load", []() -> QWidget* { return visiblewindow<loadwindow>(); }, Qt::Key_Escape, "Dir1"},
               {"menuabout", []() -> QWidget* { return visiblewindow<aboutwindow>(); }, Qt::Key_Escape, nullptr},
               {"menuabout", []() -> QWidget* { return visiblewindow<aboutwindow>(); }, Qt::Key_Return, nullptr},
               {"menuabout", []() -> QWidget* { return visiblewindow<aboutwindow>(); }, Qt::Key_Enter, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.action) + " " + std::to_string(c.key) + " " + (c.focused ? c.focused : ""));
    trigger(c.action);
    QWidget* shown = c.shown();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(cashvale::testkit::activate(shown));
    if (c.focused) cashvale::testkit::namedchild<QWidget>(*shown, c.focused)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown, c.key);
    EXPECT_FALSE(shown->isVisible());
    QCoreApplication::processEvents();  // the board takes the keys back once the window has gone
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  EXPECT_EQ(out.questions.size(), std::size_t(0));
  EXPECT_EQ(ended, 0);
}

TEST_F(MainWindow, CtrlQAsksLikeExitGame) {
  ASSERT_TRUE(cashvale::testkit::activate(window.get()));
  for (const bool yes : {false, true}) {
    out.answers = {yes};
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(out.questions.back(), std::string("Are you sure you want to quit?"));
    EXPECT_EQ(ended, yes ? 1 : 0);
  }
  EXPECT_EQ(out.questions.size(), std::size_t(2));
  EXPECT_EQ(child<QAction>("exitgame")->shortcut(), QKeySequence("Ctrl+X"));  // the one the menu shows
}

// The entries the game adds come after the menus' own.
TEST_F(MainWindow, NewGameAndSoundFollowTheMenusOwnEntries) {
  const auto entries = [&](int menu) {
    QStringList names;
    for (QAction* entry : window->menuBar()->actions()[menu]->menu()->actions())
      names << (entry->isSeparator() ? QString("-") : entry->text());
    return names;
  };
  EXPECT_EQ(entries(0),
            QStringList({"&Save Game", "&Load Game", "-", "E&xit Game", "-", "&New Game", "-", "Next &Day"}));
  EXPECT_EQ(entries(1), QStringList({"&Objective", "&High Scores", "&Sound", "&Worth", "How to &Play"}));
  EXPECT_EQ(child<QAction>("newgame")->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_TRUE(child<QAction>("sound")->isCheckable());
}

// New Game asks first; on No nothing changes, on Yes a fresh game starts as playing again starts one.
TEST_F(MainWindow, NewGameAsksThenStartsAFreshGame) {
  QTemporaryDir scores;
  window->keepscoresin(QFile::encodeName(scores.path()).toStdString());
  const auto scorefiles = [&] { return QDir(scores.path()).entryList(QDir::Files | QDir::Hidden).size(); };
  trigger("getloan");
  clickpicture();
  child<QListWidget>("List1")->setCurrentRow(4);
  changestate(window->game(), [&](gamestate& state) { state.shares[2] = 7; });
  const int plays = out.mainplays;
  ASSERT_TRUE(cashvale::testkit::activate(window.get()));
  out.answers = {false};
  QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(out.questions.size(), std::size_t(1));
  EXPECT_EQ(out.questions[0], std::string("Are you sure you want to start a new game?"));
  EXPECT_EQ(text("daysleft"), QString("99"));
  EXPECT_EQ(window->game().state().shares[2], 7);

  const std::size_t notes = out.notes.size();
  out.answers = {true};
  trigger("newgame");
  EXPECT_EQ(out.questions.size(), std::size_t(2));
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(text("daysleft"), QString("100"));
  EXPECT_EQ(text("mon"), QString());
  EXPECT_FALSE(window->game().state().hasloan());
  EXPECT_EQ(window->game().state().shares[2], 0);
  EXPECT_EQ(lineof(child<QPlainTextEdit>("changeofprice"), 1), QString(" 0"));
  EXPECT_EQ(child<QListWidget>("List1")->currentRow(), -1);
  ASSERT_EQ(out.notes.size(), notes + 1);
  EXPECT_NE(out.notes.back().find("Welcome to Ca$hvale"), std::string::npos);
  EXPECT_EQ(out.mainplays, plays + 1);
  // The game left unfinished made no high score; one that ends its period does.
  EXPECT_EQ(scorefiles(), 0);
  changestate(window->game(), [&](gamestate& state) { state.daysleft = 1; });
  out.answers = {true};
  clickpicture();
  EXPECT_EQ(text("daysleft"), QString("100"));
  // Entered while the next game goes on.
  EXPECT_TRUE(QTest::qWaitFor([&] { return scorefiles() > 0; }, 20000)) << "the ended game made no high score";
}

}  // namespace
