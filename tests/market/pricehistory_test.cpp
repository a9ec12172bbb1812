// The price history: a day per advance, split marks, a fresh start on a new game or a load, and its bound.
#include "market/pricehistory.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "devkit/tempfolder.h"
#include "market/board.h"
#include "market/dayadvance.h"
#include "market/newgame.h"
#include "savegame/readgame.h"
#include "savegame/writegame.h"
#include "support/loggingmessagesandtunes.h"
#include "support/scriptedrandom.h"
#include "support/seededrandom.h"

namespace cashvale {
namespace {

using cashvale::testkit::contentof;
using cashvale::testkit::loggingmessagesandtunes;
using cashvale::testkit::scriptedrandom;
using cashvale::testkit::seededrandom;
using cashvale::testkit::tempfolder;

rowvalues openingprices() {
  rowvalues prices{};
  for (int row = 1; row <= rowcount; ++row) prices[row - 1] = stock(row).openingprice;
  return prices;
}

// Draws from a seeded generator, so prices go both ways and every run is the same.
seededrandom bothways() { return seededrandom(20260101, seededrandom::drawing::distribution); }

class PriceHistory : public testing::Test {
 protected:
  PriceHistory() { newgame(state, out, out); }

  // Advances a day and returns the prices the board then shows as "New".
  rowvalues advance(randomsource& random) {
    nextday(state, random, out);
    return state.prices;
  }

  gamestate state;
  loggingmessagesandtunes out;
};

TEST_F(PriceHistory, ANewGameKeepsTheOpeningPricesAsDayOne) {
  ASSERT_EQ(state.history.size(), 1u);
  EXPECT_EQ(state.history.daynumber(0), 1);
  EXPECT_EQ(state.history.at(0).prices, openingprices());
  EXPECT_EQ(state.history.at(0).splits, 0u);
}

TEST_F(PriceHistory, EachAdvanceAddsTheDayItOpens) {
  seededrandom random = bothways();
  std::vector<rowvalues> shown{state.prices};
  for (int day = 2; day <= 12; ++day) shown.push_back(advance(random));

  ASSERT_EQ(state.history.size(), shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(state.history.at(i).prices, shown[i]) << "day " << i + 1;
    EXPECT_EQ(state.history.daynumber(i), std::int64_t(i) + 1);
  }
  EXPECT_EQ(&state.history.latest(), &state.history.at(shown.size() - 1));
}

TEST_F(PriceHistory, TheLastDayOfAPeriodIsKeptBeforeTheNextObjective) {
  seededrandom random = bothways();
  state.daysleft = 1;
  state.cash = 5000;  // objective 1 met: the game goes on with 150 days
  nextday(state, random, out);
  ASSERT_EQ(state.level, 2);
  ASSERT_EQ(state.history.size(), 2u);
  EXPECT_EQ(state.history.latest().prices, state.prices);
}

// Every group-4 row gains 7 a day with these draws, so rows climb past 300 and split.
TEST_F(PriceHistory, ADaySplitByItsAdvanceIsMarkedForThatRowOnly) {
  scriptedrandom random(0.9f);
  rowvalues before = state.prices;
  int splitdays = 0;
  for (int advance = 1; advance <= 60; ++advance) {
    nextday(state, random, out);
    const historyday& day = state.history.latest();
    for (int row = 1; row <= rowcount; ++row) {
      EXPECT_EQ(day.split(row), before[row - 1] > 300) << "row " << row << ", advance " << advance;
      splitdays += day.split(row);
    }
    before = state.prices;
  }
  ASSERT_GT(splitdays, 5);
  // Boeing opens at 53 and reaches 305 after 36 advances; the 37th splits it to 101, then adds 7.
  const historyday& boeing = state.history.at(37);
  EXPECT_TRUE(boeing.split(5));
  EXPECT_EQ(boeing.prices[4], 108);
  EXPECT_FALSE(state.history.at(36).split(5));
  EXPECT_FALSE(state.history.at(38).split(5));
}

TEST_F(PriceHistory, APriceOfExactly300DoesNotMarkASplit) {
  state.prices[0] = 301;
  state.prices[1] = 300;
  restart(state);  // as after a load of these prices
  scriptedrandom random(0.5f);
  nextday(state, random, out);
  EXPECT_TRUE(state.history.latest().split(1));
  EXPECT_FALSE(state.history.latest().split(2));
  EXPECT_EQ(state.history.latest().splits, 1u);
}

TEST_F(PriceHistory, ANewGameStartsTheHistoryAgain) {
  seededrandom random = bothways();
  for (int day = 0; day < 20; ++day) advance(random);
  newgame(state, out, out);
  ASSERT_EQ(state.history.size(), 1u);
  EXPECT_EQ(state.history.at(0).prices, openingprices());
  EXPECT_EQ(state.history.daynumber(0), 1);
}

TEST_F(PriceHistory, ALoadStartsTheHistoryFromTheLoadedPrices) {
  tempfolder folder;
  gamestate saved;
  newgame(saved, out, out);
  saved.prices[4] = 250;
  saved.prices[29] = -3;
  ASSERT_TRUE(writegame(saved, folder / "saved.sve", out));

  seededrandom random = bothways();
  for (int day = 0; day < 20; ++day) advance(random);
  ASSERT_TRUE(readgame(state, folder / "saved.sve", out));
  ASSERT_EQ(state.history.size(), 1u);
  EXPECT_EQ(state.history.at(0).prices, saved.prices);
  EXPECT_EQ(state.history.daynumber(0), 1);

  // The first advance after the load marks no split: the loaded prices are its start.
  advance(random);
  ASSERT_EQ(state.history.size(), 2u);
  EXPECT_EQ(state.history.latest().splits, 0u);
}

TEST_F(PriceHistory, TheSavedFileIsTheSameWhateverTheHistoryHolds) {
  tempfolder folder;
  ASSERT_TRUE(writegame(state, folder / "fresh.sve", out));
  const gamestate fresh = state;

  seededrandom random = bothways();
  for (int day = 0; day < 30; ++day) advance(random);
  gamestate played = fresh;  // the same game with a month of history behind it
  played.history = state.history;
  ASSERT_EQ(played.history.size(), 31u);
  ASSERT_TRUE(writegame(played, folder / "played.sve", out));
  EXPECT_EQ(contentof(folder / "played.sve"), contentof(folder / "fresh.sve"));
}

// Past the bound the oldest days go, across more than one turn of the history.
TEST_F(PriceHistory, KeepsTheLastThousandDays) {
  scriptedrandom random(0.9f);  // splits all along, to check the marks across the turns
  state.daysleft = 1e9;
  std::vector<rowvalues> shown{state.prices};
  std::vector<rowvalues> started{state.prices};
  for (int advance = 1; advance <= 2500; ++advance) {
    const rowvalues before = state.prices;
    nextday(state, random, out);
    shown.push_back(state.prices);
    started.push_back(before);
  }

  const pricehistory& history = state.history;
  ASSERT_EQ(history.size(), pricehistory::maxdays);
  const std::size_t first = shown.size() - pricehistory::maxdays;  // the oldest kept, counted from 0
  EXPECT_EQ(history.daynumber(0), std::int64_t(first) + 1);
  EXPECT_EQ(history.daynumber(history.size() - 1), 2501);
  for (std::size_t i = 0; i < history.size(); ++i) {
    ASSERT_EQ(history.at(i).prices, shown[first + i]) << "kept day " << i;
    for (int row = 1; row <= rowcount; ++row)
      ASSERT_EQ(history.at(i).split(row), started[first + i][row - 1] > 300) << "kept day " << i << ", row " << row;
  }
  EXPECT_EQ(history.latest().prices, state.prices);
}

TEST(PriceHistoryDays, AppendingBeforeAnyStartMarksNoSplit) {
  pricehistory history;
  rowvalues prices{};
  prices.fill(7);
  history.append(prices, rowvalues{});
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history.latest().splits, 0u);
  EXPECT_EQ(history.daynumber(0), 1);
}

TEST(PriceHistoryDays, HistoriesAreEqualOnlyWithTheSameDaysNumberedAlike) {
  std::array<double, rowcount> prices{};
  prices.fill(50);
  pricehistory first;
  first.start(prices);
  first.append(prices, prices);
  struct change {
    const char* name;
    std::function<void(pricehistory&)> make;
    bool equal;
  };
  for (const change& c : {
           change{"same days", [&](pricehistory& h) { h.append(prices, prices); }, true},
           change{"one more day", [&](pricehistory& h) { h.append(prices, prices), h.append(prices, prices); }, false},
           change{"another price",
                  [&](pricehistory& h) {
                    auto other = prices;
                    other[29] = 51;
                    h.append(other, prices);
                  },
                  false},
           change{"a split",
                  [&](pricehistory& h) {
                    auto daystart = prices;
                    daystart[3] = 17;
                    h.append(prices, daystart);
                  },
                  false},
       }) {
    pricehistory second;
    second.start(prices);
    c.make(second);
    EXPECT_EQ(first == second, c.equal) << c.name;
  }
  // Full records that dropped different days are not the same record, even with equal prices.
  pricehistory full, fuller;
  full.start(prices);
  fuller.start(prices);
  for (std::size_t day = 1; day < pricehistory::maxdays; ++day) full.append(prices, prices);
  for (std::size_t day = 0; day < pricehistory::maxdays; ++day) fuller.append(prices, prices);
  EXPECT_EQ(full.size(), fuller.size());
  EXPECT_FALSE(full == fuller);
}

}  // namespace
}  // namespace cashvale
