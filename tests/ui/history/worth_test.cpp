// The worth window, opened from the View menu and followed through a game played on the board.
#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "savegame/writegame.h"
#include "support/boardwithfakes.h"
#include "support/changestate.h"
#include "ui/history/worthchart.h"
#include "ui/history/worthwindow.h"
#include "ui/mainwindow.h"

namespace cashvale::ui {
namespace {

using rows = std::vector<std::vector<QString>>;
using testkit::changestate;

class WorthWindow : public testing::Test, protected cashvale::testkit::boardwithfakes {
 protected:
  WorthWindow() { board.open(); }

  worthwindow* openworth() {
    trigger("worth");
    return board.worthview();
  }
  // Every row of the table as the player reads it.
  static rows listed(const worthwindow& window) {
    const QAbstractItemModel& model = *window.table()->model();
    rows all;
    for (int row = 0; row < model.rowCount(); ++row) {
      std::vector<QString> cells;
      for (int column = 0; column < model.columnCount(); ++column)
        cells.push_back(model.data(model.index(row, column)).toString());
      all.push_back(cells);
    }
    return all;
  }
  static std::vector<QString> headers(const worthwindow& window) {
    const QAbstractItemModel& model = *window.table()->model();
    std::vector<QString> names;
    for (int column = 0; column < model.columnCount(); ++column)
      names.push_back(model.headerData(column, Qt::Horizontal).toString());
    return names;
  }
  // Pixels of this colour in the chart as it paints itself now.
  static int pixelsof(const worthwindow& window, const QColor& colour) {
    QImage picture(window.chart()->size(), QImage::Format_RGB32);
    window.chart()->render(&picture);
    int found = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) found += picture.pixelColor(x, y) == colour;
    return found;
  }
  // A short first objective: three days, met with 2500 in cash on its last day.
  void reachfirstobjective() {
    changestate(board.game(), [&](gamestate& state) { state.daysleft = 3; });
    clickpicture();
    changestate(board.game(), [&](gamestate& state) { state.cash = 2500; });
    clickpicture();
    clickpicture();
    ASSERT_EQ(board.game().state().level, 2);
  }

  ui::mainwindow& board = *window;
};

TEST_F(WorthWindow, TheViewMenuOpensOneWindowThatEscapeCloses) {
  worthwindow* first = openworth();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(first->isModal());
  EXPECT_EQ(first->windowTitle(), QString("Your Worth"));
  EXPECT_EQ(first->findChild<QLabel*>("worthtitle")->text(), QString("Your worth at the start of each day"));
  EXPECT_EQ(first->findChild<QLabel*>("worthmeaning")->text(),
            QString("Cash plus stock value, less what you owe the bank"));
  EXPECT_FALSE(first->note()->isVisibleTo(first)) << "a new game has nothing to say";
  QTest::keyClick(first->chart(), Qt::Key_Escape);
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(openworth(), first);
  EXPECT_TRUE(first->isVisible());
  first->tabletoggle()->click();
  QTest::keyClick(first->table(), Qt::Key_Escape);
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(board.findChildren<worthwindow*>().size(), 1);
}

TEST_F(WorthWindow, ListsAndDrawsEachDayWithTheObjectiveReached) {
  worthwindow* window = openworth();
  EXPECT_EQ(listed(*window), (rows{{"1", "0", ""}}));
  EXPECT_EQ(pixelsof(*window, Qt::magenta), 0) << "no objective reached, no mark";
  reachfirstobjective();
  // The open window follows the game by itself: the board only tells the session.
  EXPECT_EQ(headers(*window), (std::vector<QString>{"Day", "Worth", "Objective"}));
  EXPECT_EQ(listed(*window),
            (rows{{"1", "0", ""}, {"2", "0", ""}, {"3", "2500", ""}, {"4", "2500", "Objective 1 reached"}}));
  EXPECT_EQ(window->chart()->accessibleName(), QString("Worth chart"));
  EXPECT_EQ(window->chart()->accessibleDescription(),
            QString("Your worth, 4 days from day 1: 0, 0, 2500, 2500; now 2500; objective 1 reached on day 4"));
  EXPECT_EQ(window->accessibleDescription(), window->chart()->accessibleDescription());
  EXPECT_GT(pixelsof(*window, Qt::magenta), 20) << "the objective's line and its flag";
  EXPECT_GT(pixelsof(*window, Qt::yellow), 20) << "the worth's line";

  window->tabletoggle()->click();
  EXPECT_EQ(window->tabletoggle()->text(), QString("&Chart view"));
  EXPECT_TRUE(window->table()->isVisible());
  EXPECT_EQ(window->table()->accessibleName(), QString("Worth table"));
  changestate(board.game(), [&](gamestate& state) {
    state.shares[0] = 10;
    state.cash = 100;
  });
  clickpicture();
  ASSERT_EQ(listed(*window).size(), 5u);
  EXPECT_EQ(listed(*window)[4],
            (std::vector<QString>{"5", QString::number(100 + 10 * board.game().state().prices[0]), ""}));
}

TEST_F(WorthWindow, ALoanOwedCountsAgainstTheWorth) {
  trigger("getloan");
  clickpicture();
  worthwindow* window = openworth();
  EXPECT_EQ(listed(*window), (rows{{"1", "0", ""}, {"2", "-150", ""}}));
}

TEST_F(WorthWindow, ALoadedGameSaysItStartsAtTheDayOfTheLoad) {
  QTemporaryDir folder;
  const std::filesystem::path saved = QDir(folder.path()).filePath("midgame.sve").toStdString();
  changestate(board.game(), [&](gamestate& state) {
    state.level = 2;
    state.daysleft = 120;
    state.cash = 4000;
  });
  ASSERT_TRUE(writegame(board.game().state(), saved, out));
  board.game().newgame();
  clickpicture();
  worthwindow* window = openworth();
  ASSERT_EQ(listed(*window).size(), 2u);
  ASSERT_TRUE(board.game().readgame(saved));
  EXPECT_TRUE(window->note()->isVisibleTo(window));
  EXPECT_EQ(window->note()->text(), QString("Loaded on day 131: a saved game keeps no earlier days."));
  EXPECT_EQ(listed(*window), (rows{{"131", "4000", ""}}));
  EXPECT_TRUE(window->accessibleDescription().startsWith(window->note()->text() + ' '))
      << window->accessibleDescription().toStdString();
  clickpicture();
  EXPECT_EQ(listed(*window).back()[0], QString("132"));
  EXPECT_TRUE(window->note()->isVisibleTo(window)) << "still the loaded game";
}

struct endcase {
  const char* name;
  bool playagain;
};

class WorthAtTheEnd : public WorthWindow, public testing::WithParamInterface<endcase> {};

TEST_P(WorthAtTheEnd, TheLastBoxIsAnsweredAsEverAndTheEndedGameStaysUntilTheNextFirstDay) {
  worthwindow* window = openworth();
  changestate(board.game(), [&](gamestate& state) {
    state.daysleft = 2;
    state.cash = 700;
  });
  clickpicture();
  out.answers = {GetParam().playagain};
  clickpicture();
  ASSERT_EQ(out.questions.size(), 1u);
  EXPECT_EQ(out.questions[0].substr(0, 38), "Sorry you have not met your objective.");
  const rows endedgame{{"1", "0", ""}, {"2", "700", ""}, {"3", "700", ""}};
  if (!GetParam().playagain) {
    EXPECT_EQ(ended, 1);
    return;
  }
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(board.game().state().daysleft, 100) << "a new game";
  EXPECT_EQ(board.game().state().cashorzero(), 0);
  ASSERT_TRUE(window->isVisible());
  EXPECT_EQ(listed(*window), endedgame);
  EXPECT_EQ(window->note()->text(), QString("This game is over: it stays here until the next game's first day."));
  trigger("worth");  // opened again, the same
  EXPECT_EQ(listed(*window), endedgame);
  clickpicture();
  EXPECT_EQ(listed(*window), (rows{{"1", "0", ""}, {"2", "0", ""}}));
  EXPECT_FALSE(window->note()->isVisibleTo(window));
}

INSTANTIATE_TEST_SUITE_P(Answers, WorthAtTheEnd, testing::Values(endcase{"PlayAgain", true}, endcase{"Enough", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cashvale::ui
