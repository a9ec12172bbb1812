// The worth history: a day per advance, objectives marked, a fresh start on a new game or a
// load, the ended game kept until the next game's first day, and its bound.
#include "market/worthhistory.h"

#include <gtest/gtest.h>
#include <vector>

#include "devkit/tempfolder.h"
#include "market/dayadvance.h"
#include "market/newgame.h"
#include "savegame/readgame.h"
#include "savegame/writegame.h"
#include "support/loggingmessagesandtunes.h"
#include "support/scriptedrandom.h"

namespace cashvale {
namespace {

using cashvale::testkit::loggingmessagesandtunes;
using cashvale::testkit::scriptedrandom;
using cashvale::testkit::tempfolder;

std::vector<double> daysof(const worthhistory& history) {
  std::vector<double> worth;
  for (std::size_t i = 0; i < history.size(); ++i) worth.push_back(history.at(i));
  return worth;
}

TEST(Worth, IsCashAndStockLessWhatTheBankTakesBack) {
  struct worthcase {
    const char* name;
    std::int16_t level;
    std::optional<double> cash, stockvalue;
    std::optional<std::int16_t> loan;
    double worth;
  };
  const worthcase cases[] = {
      {"blank counts as nothing", 1, std::nullopt, std::nullopt, std::nullopt, 0},
      {"cash and stock", 1, 700, 450, std::nullopt, 1150},
      {"a level-1 loan owes 1150", 1, 1000, 0, 1, -150},
      {"a level-2 loan owes 2300", 2, 2000, 500, 1, 200},
      {"a level-3 loan owes 8000", 3, 7500, 1000, 1, 500},
      {"a repaid loan owes nothing", 2, 300, 0, 0, 300},
      {"no level, no terms to owe", 7, 300, 20, 1, 320},
  };
  for (const worthcase& c : cases) {
    gamestate state;
    state.level = c.level;
    state.cash = c.cash;
    state.stockvalue = c.stockvalue;
    state.loan = c.loan;
    EXPECT_EQ(worthof(state), c.worth) << c.name;
  }
}

TEST(Worth, GameDayFollowsTheLevelAndTheDaysLeft) {
  struct daycase {
    std::int16_t level;
    double daysleft;
    std::optional<std::int64_t> day;
  };
  const daycase cases[] = {
      {1, 100, 1},
      {1, 1, 100},
      {2, 150, 101},
      {2, 120, 131},
      {3, 200, 251},
      {3, 1, 450},
      {1, 0, std::nullopt},
      {1, 101, std::nullopt},
      {2, 12.5, std::nullopt},
      {0, 50, std::nullopt},
      {4, 50, std::nullopt},
      {3, -3, std::nullopt},
  };
  for (const daycase& c : cases) {
    gamestate state;
    state.level = c.level;
    state.daysleft = c.daysleft;
    EXPECT_EQ(gameday(state), c.day) << "level " << c.level << ", " << c.daysleft << " days left";
  }
}

// A game played through the rules, with the history kept as the windows keep it.
class WorthBook : public testing::Test {
 protected:
  WorthBook() { startgame(); }

  void startgame() {
    newgame(state, out, out);
    book.newgame(state);
  }
  nextstep advance() {
    const int before = state.level;
    const nextstep step = nextday(state, random, out);
    book.dayopened(state, step, before);
    return step;
  }
  // Plays to the period's last day, then sets the cash the period ends with.
  nextstep endperiod(double cash) {
    while (state.daysleft > 1) advance();
    state.cash = cash;
    return advance();
  }

  gamestate state;
  loggingmessagesandtunes out;
  scriptedrandom random{0.5f};
  worthbook book;
};

TEST_F(WorthBook, AddsOneDayPerAdvanceWithTheWorthAtItsStart) {
  EXPECT_EQ(daysof(book.shown()), std::vector<double>{0});
  state.cash = 500;
  advance();
  state.cash = 200;
  state.shares[0] = 10;  // bought today: counted once the next day prices them
  advance();
  const worthhistory& history = book.shown();
  ASSERT_EQ(history.size(), 3u);
  EXPECT_EQ(history.at(1), 500);
  EXPECT_EQ(history.at(2), 200 + 10 * state.prices[0]);
  EXPECT_EQ(history.daynumber(0), 1);
  EXPECT_EQ(history.daynumber(2), 3);
  EXPECT_FALSE(history.loaded());
  EXPECT_FALSE(history.ended());
  EXPECT_TRUE(history.reached().empty());
}

TEST_F(WorthBook, MarksEachObjectiveOnTheDayItWasReached) {
  EXPECT_EQ(endperiod(2000), nextstep::stay);
  EXPECT_EQ(state.level, 2);
  EXPECT_EQ(endperiod(10000), nextstep::stay);
  const worthhistory& history = book.shown();
  EXPECT_EQ(history.reached(), (std::vector<reachedobjective>{{1, 101}, {2, 251}}));
  // The day after the second objective starts with the car paid for.
  EXPECT_EQ(history.daynumber(history.size() - 1), 251);
  EXPECT_EQ(history.at(history.size() - 1), 0);
  EXPECT_FALSE(history.ended());
  EXPECT_EQ(endperiod(50000), nextstep::showcredits);
  EXPECT_EQ(book.shown().reached().back(), (reachedobjective{3, 451}));
  EXPECT_EQ(book.shown().size(), 451u);
  EXPECT_TRUE(book.shown().ended());
}

TEST_F(WorthBook, AGameOverMarksNothingAndEndsTheRecord) {
  out.answers = {true};
  EXPECT_EQ(endperiod(1999), nextstep::playagain);
  EXPECT_TRUE(book.shown().reached().empty());
  EXPECT_TRUE(book.shown().ended());
  EXPECT_EQ(book.shown().at(100), 1999);  // the last day is kept with what the game ended on
  advance();                              // no new day is added to a game that is over
  EXPECT_EQ(book.current().size(), 101u);
}

TEST_F(WorthBook, KeepsTheEndedGameUntilTheNextGameHasPlayedItsFirstDay) {
  out.answers = {true};
  endperiod(1500);
  const worthhistory ended = book.current();
  startgame();
  EXPECT_EQ(book.shown(), ended) << "shown while the next game has played no day";
  EXPECT_EQ(book.current().size(), 1u);
  startgame();  // a new game from the menu, before the first day: still the game that ended
  EXPECT_EQ(book.shown(), ended);
  advance();
  EXPECT_EQ(book.shown(), book.current());
  EXPECT_EQ(book.shown().size(), 2u);
  EXPECT_FALSE(book.shown().ended());
}

TEST_F(WorthBook, ANewGameLeftUnfinishedIsNotKept) {
  for (int day = 0; day < 5; ++day) advance();
  startgame();
  EXPECT_EQ(book.shown().size(), 1u);
  EXPECT_EQ(book.shown().at(0), 0);
  EXPECT_EQ(book.shown().daynumber(0), 1);
}

TEST_F(WorthBook, ALoadStartsAFreshRecordOnTheDayOfTheLoad) {
  tempfolder folder;
  state.level = 2;
  state.daysleft = 120;
  state.cash = 3000;
  state.loan = 1;
  ASSERT_TRUE(writegame(state, folder.path() / "worth.sve", out));
  out.answers = {true};
  endperiod(0);  // a game over first: the load puts it away too
  startgame();
  advance();
  advance();
  ASSERT_TRUE(readgame(state, folder.path() / "worth.sve", out));
  book.loaded(state);
  const worthhistory& history = book.shown();
  EXPECT_TRUE(history.loaded());
  EXPECT_EQ(history.startday(), 131);
  EXPECT_EQ(daysof(history), std::vector<double>{3000 - 2300});
  EXPECT_EQ(history.daynumber(0), 131);
  advance();
  EXPECT_EQ(book.shown().daynumber(1), 132);
  EXPECT_EQ(book.shown().startday(), 131);
  EXPECT_TRUE(book.shown().loaded());
  startgame();
  EXPECT_FALSE(book.shown().loaded()) << "a new game after a load is a new game";
}

TEST_F(WorthBook, ALoadedGameWithNoDayOfItsOwnStartsAtDayOne) {
  state.daysleft = 5000;  // more than any period runs
  book.loaded(state);
  EXPECT_EQ(book.shown().startday(), 1);
  EXPECT_TRUE(book.shown().loaded());
}

TEST_F(WorthBook, KeepsTheLatestDaysOfALongGame) {
  state.daysleft = 5000;
  book.loaded(state);
  for (std::size_t day = 0; day < worthhistory::maxdays + 10; ++day) {
    state.cash = double(day);
    advance();
  }
  const worthhistory& history = book.shown();
  ASSERT_EQ(history.size(), worthhistory::maxdays);
  EXPECT_EQ(history.daynumber(0), 12);
  EXPECT_EQ(history.at(history.size() - 1), double(worthhistory::maxdays + 9) + state.stockvalueorzero());
  EXPECT_EQ(history.startday(), 1);
}

}  // namespace
}  // namespace cashvale
