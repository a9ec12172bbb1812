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
#include "savegame/writegame.h"
#include "support/boardwithfakes.h"
#include "support/freshgame.h"
#include "support/windowtesting.h"
#include "ui/files/loadwindow.h"
#include "ui/mainwindow.h"
#include "ui/scores/highscoreswindow.h"
#include "ui/shared/scorekeeping.h"

namespace {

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
    window->state().daysleft = 1;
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

TEST_F(ScoreEntering, AGameOverIsEnteredWhateverTheAnswerAndShownHighlighted) {
  window->state().cash = 1999;
  out.answers = {true};  // play again
  endperiod();
  ASSERT_EQ(out.questions.size(), 1u);
  window->state().level = 2;
  window->state().cash = 50;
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
  window->state().cash = 1999;
  out.answers = {true};
  endperiod();
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown->table()->rowCount() == 1; }, 20000)) << "no row came";
  EXPECT_EQ(shown->table()->item(0, 3)->text(), QString("1999"));
}

TEST_F(ScoreEntering, AWinFromALoadedGameIsEnteredAsLoaded) {
  cashvale::gamestate saved = window->state();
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

// The game's own boxes stay exactly as they are: no box is added for the table, after No
// (the program ends at once) nor before the welcome of a game played again.
TEST_F(ScoreEntering, AScoreThatCannotBeKeptAddsNoBoxAndIsSaidInTheTableWindow) {
  cashvale::testkit::writecontent(folder / "file", {'x'});
  const fs::path unfit = folder / "file" / "cashvale";  // no folder can be made there
  window->keepscoresin(unfit);
  window->state().cash = 1999;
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
  EXPECT_EQ(shown->lastgamenote()->accessibleName(),
            QString("The game you just played could not be kept in \"%1\": its folder cannot be made: not a directory.")
                .arg(file));
  EXPECT_LE(shown->lastgamenote()->width(), shown->table()->width());
}

TEST_F(ScoreEntering, AGameThatDidNotRankIsSaidSoAndNoOldRowIsHighlighted) {
  std::vector<scoreentry> better;
  for (int i = 0; i < 10; ++i) better.push_back({"Ann", false, 2, 60000.0 + i, 400, noon + i, false});
  writetable(scores, better);  // ten games over at objective 2
  window->state().cash = 1999;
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
  window->state().level = 3;  // a game over at objective 3 ranks first
  window->state().cash = 50;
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
  window->state().cash = 1999;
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

// Each game that cannot be kept is one line on standard error, in the order the games ended.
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
  keeper.enterendedgame(state, false);
  keeper.enterendedgame(state, true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !keeper.entering(); }, 20000)) << "the games were not entered";
  const std::string line = "cashvale: your score could not be kept in the high-score table \"" +
                           (folder / "file" / cashvale::scorefilename).string() +
                           "\": its folder's name is taken by a file\n";
  const std::lock_guard hold(guard);
  EXPECT_EQ(lines, (std::vector<std::string>{line, line}));
  ASSERT_TRUE(keeper.lastgame());
  EXPECT_TRUE(keeper.lastgame()->entry.won);
}

}  // namespace
