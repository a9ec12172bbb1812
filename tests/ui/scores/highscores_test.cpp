// The high-score window alone and from the main window: ranked rows, the newest highlighted, read by a screen reader.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

#include "devkit/tempfolder.h"
#include "savegame/records.h"
#include "savegame/scorefile.h"
#include "savegame/statisticsfile.h"
#include "savegame/writegame.h"
#include "support/boardwithfakes.h"
#include "support/freshgame.h"
#include "support/windowtesting.h"
#include "ui/files/loadwindow.h"
#include "ui/mainwindow.h"
#include "ui/scores/highscoreswindow.h"
#include "ui/shared/scorekeeping.h"

namespace {

using cashvale::gamestate;
using cashvale::testkit::changestate;

using cashvale::readscorefile;
using cashvale::readtable;
using cashvale::scoreentry;
using cashvale::testkit::tempfolder;
using cashvale::ui::highscoreswindow;
namespace fs = std::filesystem;

constexpr std::int64_t noon = 1797782400;  // 2026-12-20 16:00:00 UTC

void writetable(const fs::path& folder, const std::vector<scoreentry>& entries, const std::string& extra = {}) {
  fs::create_directories(folder);
  const std::string text = cashvale::scoretext(entries) + extra;
  cashvale::testkit::writecontent(folder / cashvale::scorefilename, cashvale::bytes(text.begin(), text.end()));
}

QStringList rowtexts(const QTableWidget* table, int row) {
  QStringList texts;
  for (int column = 0; column < table->columnCount(); ++column) texts << table->item(row, column)->text();
  return texts;
}

class HighScoresWindow : public testing::Test {
 protected:
  tempfolder folder;
  fs::path scores = folder / "cashvale";
  // Written out of rank order; the game over at objective 2 ended last.
  std::vector<scoreentry> entries = {
      {"Bo", false, 1, 1999, 1, noon + 60, true},
      {"Ann Other", true, 3, 60000, 450, noon, false},
      {"Cy", false, 2, 300, 250, noon + 3600, false},
  };
};

TEST_F(HighScoresWindow, ShowsTheEntriesRankedAndHighlightsTheNewest) {
  writetable(scores, entries);
  highscoreswindow window(scores);
  window.showtable();
  EXPECT_EQ(window.windowTitle(), QString("High Scores"));
  EXPECT_TRUE(!window.isModal());
  const QTableWidget* table = window.table();
  QStringList headers;
  for (int column = 0; column < table->columnCount(); ++column) headers << table->horizontalHeaderItem(column)->text();
  EXPECT_EQ(headers, QStringList({"Rank", "Name", "Result", "Cash", "Days", "Date (UTC)", "Game"}));
  ASSERT_EQ(table->rowCount(), 3);
  // In UTC, whatever the machine's time zone, as the header says.
  EXPECT_EQ(rowtexts(table, 0), QStringList({"1", "Ann Other", "Won", "60000", "450", "2026-12-20 16:00", "New"}));
  EXPECT_EQ(rowtexts(table, 1),
            QStringList({"2", "Cy", "Game over at objective 2", "300", "250", "2026-12-20 17:00", "New"}));
  EXPECT_EQ(rowtexts(table, 2),
            QStringList({"3", "Bo", "Game over at objective 1", "1999", "1", "2026-12-20 16:01", "Loaded"}));
  EXPECT_EQ(window.newestrow(), 1);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < table->columnCount(); ++column)
      EXPECT_EQ(table->item(row, column)->background().color() == QColor(Qt::yellow), row == 1) << row << column;
  EXPECT_EQ(table->currentRow(), 1);
  EXPECT_TRUE(!window.damagenote()->isVisible());
}

TEST_F(HighScoresWindow, EveryTextFitsItsCellAndNothingScrollsWhereTheScreenHasRoom) {
  entries.push_back({std::string(8, 'W'), false, 1, 9007199254740992.0, 123456789, noon, false});
  writetable(scores, entries);
  highscoreswindow window(scores);
  window.showtable();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QTableWidget* table = window.table();
  // At a large pixel ratio the test's screen is too small for the whole grid: then it scrolls
  // inside a window that stays on the screen, and the names give way first.
  const bool scrolls = table->horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
  for (int row = 0; row < table->rowCount(); ++row)
    for (int column = scrolls ? 2 : 0; column < table->columnCount(); ++column) {
      const QTableWidgetItem* item = table->item(row, column);
      EXPECT_GE(table->columnWidth(column), QFontMetrics(item->font()).horizontalAdvance(item->text()))
          << row << " " << column;
    }
  EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
  const bool allshown =
      table->horizontalHeader()->length() <= table->viewport()->width() &&
      table->verticalHeader()->defaultSectionSize() * int(cashvale::tablelength) <= table->viewport()->height();
  EXPECT_NE(allshown, scrolls) << window.screen()->availableGeometry().width();
  if (window.screen()->availableGeometry().width() >= 800) {
    EXPECT_TRUE(allshown);
  }
  // Drawn for the screen's pixel ratio, so text stays sharp at 1.5 and 2.
  EXPECT_EQ(window.grab().devicePixelRatio(), window.devicePixelRatioF());
}

TEST_F(HighScoresWindow, ANameLongerThanTheScreenIsElidedAndTheWindowStaysOnTheScreen) {
  const std::string name(100, 'W');
  entries.push_back({name, false, 1, 1999, 100, noon + 7200, false});
  writetable(scores, entries);
  highscoreswindow window(scores);
  window.showtable();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect area = window.screen()->availableGeometry();
  EXPECT_TRUE(area.contains(window.frameGeometry())) << window.frameGeometry().width() << " on " << area.width();
  const QTableWidget* table = window.table();
  EXPECT_EQ(table->textElideMode(), Qt::ElideRight);
  // Cut on the screen, whole for a screen reader and in the tip.
  const int row = table->findItems(QString::fromStdString(name), Qt::MatchExactly).value(0)->row();
  EXPECT_LT(table->columnWidth(1), QFontMetrics(table->font()).horizontalAdvance(QString::fromStdString(name)));
  QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(window.table())->tableInterface()->cellAt(row, 1);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->text(QAccessible::Name), QString::fromStdString(name));
  EXPECT_EQ(table->item(row, 1)->toolTip(), QString::fromStdString(name));
  // The other columns keep their whole texts.
  for (int column = 2; column < table->columnCount(); ++column)
    EXPECT_GE(table->columnWidth(column),
              QFontMetrics(table->font()).horizontalAdvance(table->item(row, column)->text()))
        << column;
}

TEST_F(HighScoresWindow, IsAnnouncedAsAWindowWithItsTitle) {
  highscoreswindow window(scores);
  window.showtable();
  QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&window);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->role() == QAccessible::Dialog || shown->role() == QAccessible::Window) << shown->role();
  EXPECT_EQ(shown->text(QAccessible::Name), QString("High Scores"));
}

TEST_F(HighScoresWindow, EscapeAndCloseHideItAndShowingAgainReadsTheFileAfresh) {
  writetable(scores, {entries[0]});
  highscoreswindow window(scores);
  window.showtable();
  QTest::keyClick(window.table(), Qt::Key_Escape);
  EXPECT_TRUE(!window.isVisible());
  writetable(scores, entries);
  window.showtable();
  EXPECT_EQ(window.table()->rowCount(), 3);
  cashvale::testkit::namedchild<QPushButton>(window, "closescores")->click();
  EXPECT_TRUE(!window.isVisible());
}

TEST_F(HighScoresWindow, ADamagedFileShowsWhatCanBeReadAndSaysSoInOneLine) {
  writetable(scores, entries, "Objective 7\t5\t1\t2026-12-20 16:00:00\tnew\tX\n");
  highscoreswindow window(scores);
  window.showtable();
  EXPECT_EQ(window.table()->rowCount(), 3);
  ASSERT_TRUE(window.damagenote()->isVisible());
  EXPECT_EQ(window.damagenote()->text(),
            QString("Part of the high-score file could not be read; only what could is shown."));
}

TEST_F(HighScoresWindow, TheAccessibleTableReadsTheRowsInRankOrder) {
  writetable(scores, entries);
  highscoreswindow window(scores);
  window.showtable();
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(window.table());
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->role(), QAccessible::Table);
  EXPECT_EQ(grid->text(QAccessible::Name), QString("High scores"));
  EXPECT_EQ(grid->text(QAccessible::Description), QString("The newest game is in row 2."));
  QAccessibleTableInterface* cells = grid->tableInterface();
  ASSERT_TRUE(cells);
  ASSERT_EQ(cells->rowCount(), 3);
  ASSERT_EQ(cells->columnCount(), 7);
  const QStringList names = {"Ann Other", "Cy", "Bo"};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(cells->cellAt(row, 0)->text(QAccessible::Name), QString::number(row + 1));
    EXPECT_EQ(cells->cellAt(row, 1)->text(QAccessible::Name), names[row]);
  }
  EXPECT_EQ(cells->cellAt(1, 2)->text(QAccessible::Description), QString("the newest game"));
  EXPECT_EQ(cells->columnDescription(3), QString("Cash"));
}

// The statistics under the grid: each value is a Tab stop that a screen reader reads with its caption.
TEST_F(HighScoresWindow, ShowsTheStatisticsEachReadWithItsCaption) {
  highscoreswindow none(scores);
  none.showtable();
  QStringList shown;
  for (const QLineEdit* value : none.statisticvalues()) shown << value->text();
  EXPECT_EQ(shown, QStringList({"0", "0", "none", "none", "0", "0", "0", "none"}));

  for (const scoreentry& entry : entries) ASSERT_TRUE(cashvale::countgame(scores, entry).kept);
  ASSERT_TRUE(cashvale::countgame(scores, {"Bo", false, 1, 12, 30, noon, false}).kept);
  highscoreswindow window(scores);
  window.showtable();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QStringList captions = {"Games played",
                                "Games won",
                                "Share of games won",
                                "Best cash",
                                "Game over at objective 1",
                                "Game over at objective 2",
                                "Game over at objective 3",
                                "Longest game in days"};
  const QStringList values = {"4", "1", "25%", "60000", "2", "1", "0", "450"};
  ASSERT_EQ(window.statisticvalues().size(), std::size_t(captions.size()));
  for (int at = 0; at < captions.size(); ++at) {
    QLineEdit* value = window.statisticvalues()[std::size_t(at)];
    EXPECT_EQ(value->text(), values[at]) << captions[at].toStdString();
    EXPECT_TRUE(value->isReadOnly());
    EXPECT_EQ(value->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(value);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text(QAccessible::Name), captions[at]);
    EXPECT_EQ(read->text(QAccessible::Value), values[at]);
    // Its caption is on the screen beside it, in the same words.
    const auto caption = window.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(caption.begin(), caption.end(), [&](const QLabel* label) {
      return label->buddy() == value && label->text() == captions[at] && label->isVisible();
    })) << captions[at].toStdString();
  }
  // Tab goes from the grid through the values in the order shown, then to the buttons.
  QWidget* next = window.table();
  for (QLineEdit* value : window.statisticvalues()) {
    next = next->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    EXPECT_EQ(next, value) << value->accessibleName().toStdString();
  }
  EXPECT_FALSE(window.statisticsdamagenote()->isVisible());
}

TEST_F(HighScoresWindow, ADamagedStatisticsFileShowsWhatCanBeReadAndSaysSoInOneLine) {
  fs::create_directories(scores);
  const std::string text = "Cashvale statistics, format 1\nwon\t3\ngame over at objective 1\tlots\n";
  cashvale::testkit::writecontent(scores / cashvale::statisticsfilename, cashvale::bytes(text.begin(), text.end()));
  highscoreswindow window(scores);
  window.showtable();
  EXPECT_TRUE(window.statisticsdamagenote()->isVisible());
  EXPECT_EQ(window.statisticvalues()[1]->text(), QString("3"));
  EXPECT_FALSE(window.damagenote()->isVisible()) << "the table is not damaged";
}

// The main window records each game that ends, and opens the table from View.
class ScoreEntering : public testing::Test, protected cashvale::testkit::boardwithfakes {
 protected:
  tempfolder folder;
  fs::path scores = folder / "cashvale";

  void SetUp() override {
    window->keepscoresin(scores);
    window->open();
    out.notes.clear();
  }
  void endperiod() {
    changestate(window->game(), [&](gamestate& state) { state.daysleft = 1; });
    clickpicture();
  }
  // The game's end is entered off the window's thread.
  void waitforrecords() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->scores().entering(); }, 20000))
        << "the game's end was not entered";
  }
  highscoreswindow* openscores() {
    trigger("highscores");
    highscoreswindow* shown = window->scoreswindow();
    return shown && shown->isVisible() ? shown : nullptr;
  }
};

TEST_F(ScoreEntering, TheViewMenuHasHighScoresAfterTheObjective) {
  QMenu* view = nullptr;
  for (QAction* entry : window->menuBar()->actions())
    if (entry->text() == "&View ") view = entry->menu();
  ASSERT_TRUE(view);
  QStringList entries;
  for (QAction* entry : view->actions()) entries << entry->text();
  EXPECT_EQ(entries.indexOf("&High Scores"), entries.indexOf("&Objective") + 1);
}

TEST_F(ScoreEntering, AGameOverIsRecordedWhateverTheAnswerAndShownHighlighted) {
  changestate(window->game(), [&](gamestate& state) { state.cash = 1999; });
  out.answers = {true};  // play again
  endperiod();
  ASSERT_EQ(out.questions.size(), 1u);
  changestate(window->game(), [&](gamestate& state) {
    state.level = 2;
    state.cash = 50;
  });
  out.answers = {false};  // then stop
  endperiod();
  EXPECT_EQ(ended, 1);
  waitforrecords();
  const readtable table = readscorefile(scores);
  ASSERT_EQ(table.entries.size(), 2u);
  EXPECT_EQ(table.entries[0].objective, 2);
  EXPECT_EQ(table.entries[1].objective, 1);
  EXPECT_EQ(table.entries[1].cash, 1999);
  EXPECT_EQ(table.entries[1].days, 1);
  EXPECT_FALSE(table.entries[1].loaded);
  EXPECT_FALSE(table.entries[1].name.empty());
  // Nothing new was said at the end of either game: only the welcome of the game played again.
  ASSERT_EQ(out.notes.size(), 1u);
  EXPECT_NE(out.notes[0].find("Welcome"), std::string::npos);

  trigger("highscores");
  highscoreswindow* shown = window->scoreswindow();
  ASSERT_TRUE(shown && shown->isVisible());
  EXPECT_EQ(shown->table()->rowCount(), 2);
  EXPECT_EQ(shown->newestrow(), 0);
}

TEST_F(ScoreEntering, AnOpenTableShowsTheGameThatJustEnded) {
  trigger("highscores");
  highscoreswindow* shown = window->scoreswindow();
  ASSERT_TRUE(shown && shown->isVisible());
  EXPECT_EQ(shown->table()->rowCount(), 0);
  changestate(window->game(), [&](gamestate& state) { state.cash = 1999; });
  out.answers = {true};
  endperiod();
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown->table()->rowCount() == 1; }, 20000)) << "no row came";
  EXPECT_EQ(shown->table()->item(0, 3)->text(), QString("1999"));
}

TEST_F(ScoreEntering, AWinFromALoadedGameIsRecordedAsLoaded) {
  cashvale::gamestate saved = window->game().state();
  saved.level = 3;
  saved.cash = 60000;
  saved.daysleft = 1;
  const fs::path file = folder / "win.sve";
  ASSERT_TRUE(cashvale::writegame(saved, file, out));
  trigger("load");
  auto* load = cashvale::testkit::visiblewindow<cashvale::ui::loadwindow>();
  ASSERT_TRUE(load);
  load->findChild<QLineEdit*>()->setText(QString::fromStdString(file.string()));
  QTest::mouseClick(load->findChild<QPushButton*>("actionbutton"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !load->isVisible(); }, 5000));
  clickpicture();
  waitforrecords();
  const readtable table = readscorefile(scores);
  ASSERT_EQ(table.entries.size(), 1u);
  EXPECT_TRUE(table.entries[0].won);
  EXPECT_EQ(table.entries[0].cash, 60000);
  EXPECT_TRUE(table.entries[0].loaded);
  ASSERT_FALSE(out.notes.empty());
  EXPECT_EQ(out.notes.back().rfind("Congratualtions", 0), 0u);
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "credits") top->close();
}

// Whether the game was continued from a file follows the game, however it was read:
// through the session itself as through the File menu, and a new game is fresh again.
TEST_F(ScoreEntering, AGameReadAnyWayIsRecordedAsLoadedUntilANewGame) {
  struct route {
    const char* name;
    bool newgameafter;
    bool loaded;
  };
  const fs::path file = folder / "kept.sve";
  ASSERT_TRUE(cashvale::writegame(window->game().state(), file, out));
  for (const route& r : {route{"read by the session", false, true}, route{"read, then a new game", true, false}}) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(window->game().readgame(file));
    if (r.newgameafter) {
      out.answers = {true};
      trigger("newgame");
      ASSERT_EQ(window->game().state().daysleft, 100);
    }
    changestate(window->game(), [&](gamestate& state) { state.cash = 1999; });
    out.answers = {true};  // a game over, played again
    endperiod();
    waitforrecords();
    ASSERT_TRUE(window->scores().lastgame());
    EXPECT_EQ(window->scores().lastgame()->entry.loaded, r.loaded);
  }
  EXPECT_EQ(readscorefile(scores).entries.size(), 2u);
}

// The game's own boxes stay exactly as they are: no box is added for the table, after No
// (the program ends at once) nor before the welcome of a game played again.
TEST_F(ScoreEntering, AScoreThatCannotBeKeptAddsNoBoxAndIsSaidInTheTableWindow) {
  cashvale::testkit::writecontent(folder / "file", {'x'});
  const fs::path unfit = folder / "file" / "cashvale";  // no folder can be made there
  window->keepscoresin(unfit);
  changestate(window->game(), [&](gamestate& state) { state.cash = 1999; });
  out.answers = {true};
  endperiod();
  ASSERT_EQ(out.questions.size(), 1u);
  ASSERT_EQ(out.notes.size(), 1u);
  EXPECT_NE(out.notes[0].find("Welcome to Ca$hvale"), std::string::npos) << out.notes[0];
  waitforrecords();
  out.notes.clear();
  out.answers = {false};
  endperiod();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(out.notes.empty());
  waitforrecords();

  highscoreswindow* shown = openscores();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->newestrow(), -1);
  EXPECT_TRUE(!shown->damagenote()->isVisible()) << "no file is there to be damaged";
  ASSERT_TRUE(shown->lastgamenote()->isVisible());
  const QString file = QString::fromStdString((unfit / cashvale::scorefilename).string());
  const QString counts = QString::fromStdString((unfit / cashvale::statisticsfilename).string());
  EXPECT_EQ(
      shown->lastgamenote()->accessibleName(),
      QString("The game you just played could not be kept in \"%1\": its folder cannot be made: not a directory.\n"
              "The game you just played could not be counted in \"%2\": its folder cannot be made: not a "
              "directory.")
          .arg(file, counts));
  // The line wraps: it widens the window past nothing else in it, the grid, the statistics and the buttons.
  int widest = shown->table()->width();
  const QWidget* page = shown->lastgamenote()->parentWidget();
  for (const QWidget* other : page->findChildren<QWidget*>())
    if (other != shown->lastgamenote() && other->parentWidget() == page && other->isVisible())
      widest = std::max(widest, other->geometry().right() + 1 - shown->table()->x());
  EXPECT_LE(shown->lastgamenote()->width(), widest);
}

TEST_F(ScoreEntering, AGameThatDidNotRankIsSaidSoAndNoOldRowIsHighlighted) {
  std::vector<scoreentry> better;
  for (int i = 0; i < 10; ++i) better.push_back({"Ann", false, 2, 60000.0 + i, 400, noon + i, false});
  writetable(scores, better);  // ten games over at objective 2
  changestate(window->game(), [&](gamestate& state) { state.cash = 1999; });
  out.answers = {true};
  endperiod();
  waitforrecords();
  highscoreswindow* shown = openscores();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->table()->rowCount(), 10);
  EXPECT_EQ(shown->newestrow(), -1);
  for (int row = 0; row < 10; ++row)
    EXPECT_NE(shown->table()->item(row, 0)->background().color(), QColor(Qt::yellow)) << row;
  ASSERT_TRUE(shown->lastgamenote()->isVisible());
  EXPECT_EQ(shown->lastgamenote()->text(), QString("The game you just played did not rank among the ten best."));

  // The next game that ranks is highlighted again, and the line goes.
  changestate(window->game(), [&](gamestate& state) {
    state.level = 3;  // a game over at objective 3 ranks first
    state.cash = 50;
  });
  out.answers = {true};
  endperiod();
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown->newestrow() >= 0; }, 20000)) << "the ranking game is not shown";
  EXPECT_EQ(shown->table()->item(shown->newestrow(), 3)->text(), QString("50"));
  EXPECT_TRUE(!shown->lastgamenote()->isVisible());
}

// Another copy of the program holding the table's lock holds up neither the board nor the next game.
TEST_F(ScoreEntering, AHeldLockDoesNotHoldUpTheNextGame) {
  fs::create_directories(scores);
  const int held = ::open((scores / ".highscores.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  changestate(window->game(), [&](gamestate& state) { state.cash = 1999; });
  out.answers = {true};
  endperiod();
  // The new game's welcome was said while the entry still waits for the lock.
  EXPECT_TRUE(window->scores().entering());
  ASSERT_EQ(out.notes.size(), 1u);
  EXPECT_NE(out.notes[0].find("Welcome to Ca$hvale"), std::string::npos);
  EXPECT_TRUE(readscorefile(scores).entries.empty());
  ::close(held);
  waitforrecords();
  EXPECT_EQ(readscorefile(scores).entries.size(), 1u);
}

// Each game that cannot be kept is one line on standard error, in the order the games ended, and
// one more when it cannot be counted in the statistics either.
TEST(ScoreKeeping, SaysEachGameNotKeptInOneLineWithTheFileAndTheReason) {
  tempfolder folder;
  cashvale::testkit::writecontent(folder / "file", {'x'});
  std::mutex guard;
  std::vector<std::string> lines;
  cashvale::ui::scorekeeping keeper([&](const std::string& line) {
    const std::lock_guard hold(guard);
    lines.push_back(line);
  });
  keeper.keepin(folder / "file");
  cashvale::gamestate state;
  cashvale::testkit::loggingmessagesandtunes said;
  cashvale::testkit::startfreshgame(state, said);
  keeper.enterendedgame(state, false, false);
  keeper.enterendedgame(state, true, false);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !keeper.entering(); }, 20000)) << "the games were not recorded";
  const std::string line = "cashvale: your score could not be kept in the high-score table \"" +
                           (folder / "file" / cashvale::scorefilename).string() +
                           "\": its folder's name is taken by a file\n";
  const std::string notcounted = "cashvale: your game could not be counted in the statistics \"" +
                                 (folder / "file" / cashvale::statisticsfilename).string() +
                                 "\": its folder's name is taken by a file\n";
  const std::lock_guard hold(guard);
  EXPECT_EQ(lines, (std::vector<std::string>{line, notcounted, line, notcounted}));
  ASSERT_TRUE(keeper.lastgame());
  EXPECT_TRUE(keeper.lastgame()->entry.won);
}

}  // namespace

namespace {

class ScoreClearing : public ScoreEntering {
 protected:
  void SetUp() override {
    ScoreEntering::SetUp();
    for (const double cash : {1999.0, 1500.0}) {
      changestate(window->game(), [&](gamestate& state) { state.cash = cash; });
      out.answers = {true};  // play again
      endperiod();
      waitforrecords();
    }
    out.questions.clear();
  }
  std::string tabletext() { return textof(scores / cashvale::scorefilename); }
  std::string statisticstext() { return textof(scores / cashvale::statisticsfilename); }
  static std::string textof(const fs::path& file) {
    const auto content = cashvale::testkit::contentof(file);
    return std::string(content.begin(), content.end());
  }
};

TEST_F(ScoreClearing, EachGameThatEndsCountsOnceAndAGameNeverEndedCountsNothing) {
  // The game played again after the second end is under way, and never ends.
  const auto counted = cashvale::readstatisticsfile(scores);
  EXPECT_FALSE(counted.damaged);
  EXPECT_EQ(counted.statistics.played(), 2);
  EXPECT_EQ(counted.statistics.overat[0], 2);
  EXPECT_EQ(counted.statistics.bestcash, 1999);
  highscoreswindow* shown = openscores();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->statisticvalues()[0]->text(), QString("2"));
}

TEST_F(ScoreClearing, NoLeavesBothFilesAsTheyWere) {
  highscoreswindow* shown = openscores();
  ASSERT_TRUE(shown);
  const std::string table = tabletext(), statistics = statisticstext();
  out.answers = {false};
  QTest::mouseClick(shown->clearscoresbutton(), Qt::LeftButton);
  out.answers = {false};
  QTest::mouseClick(shown->clearstatisticsbutton(), Qt::LeftButton);
  EXPECT_EQ(out.questions, (std::vector<std::string>{
                               "Are you sure you want to clear the high scores? The statistics stay.",
                               "Are you sure you want to clear the statistics? The high scores stay.",
                           }));
  EXPECT_FALSE(window->scores().entering());
  EXPECT_EQ(tabletext(), table);
  EXPECT_EQ(statisticstext(), statistics);
  EXPECT_EQ(shown->table()->rowCount(), 2);
}

TEST_F(ScoreClearing, YesEmptiesOnlyItsOwnFileAndTheWindowShowsIt) {
  highscoreswindow* shown = openscores();
  ASSERT_TRUE(shown);
  const std::string statistics = statisticstext();
  out.answers = {true};
  QTest::mouseClick(shown->clearscoresbutton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown->table()->rowCount() == 0; }, 20000)) << "the table was not cleared";
  EXPECT_TRUE(cashvale::readscorefile(scores).entries.empty());
  EXPECT_EQ(statisticstext(), statistics);
  EXPECT_EQ(shown->statisticvalues()[0]->text(), QString("2"));
  EXPECT_TRUE(!shown->lastgamenote()->isVisible()) << shown->lastgamenote()->text().toStdString();

  const std::string table = tabletext();
  out.answers = {true};
  QTest::mouseClick(shown->clearstatisticsbutton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown->statisticvalues()[0]->text() == "0"; }, 20000))
      << "the statistics were not cleared";
  EXPECT_EQ(cashvale::readstatisticsfile(scores).statistics, cashvale::gamestatistics{});
  EXPECT_EQ(tabletext(), table);
  // Opened again, the window still shows both emptied.
  shown->close();
  shown = openscores();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->table()->rowCount(), 0);
  EXPECT_EQ(shown->statisticvalues()[0]->text(), QString("0"));
  EXPECT_TRUE(!shown->lastgamenote()->isVisible());
}

TEST_F(ScoreClearing, AClearThatCannotBeDoneIsSaidInTheWindow) {
  highscoreswindow* shown = openscores();
  ASSERT_TRUE(shown);
  const int held = ::open((scores / ".highscores.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  out.answers = {true};
  QTest::mouseClick(shown->clearstatisticsbutton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown->lastgamenote()->isVisible(); }, 20000)) << "nothing was said";
  ::close(held);
  EXPECT_TRUE(shown->lastgamenote()->accessibleName().startsWith("The statistics could not be cleared in \""))
      << shown->lastgamenote()->accessibleName().toStdString();
  EXPECT_EQ(cashvale::readstatisticsfile(scores).statistics.played(), 2);
}

}  // namespace
