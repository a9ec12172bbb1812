// A long random game through the rules: 100,000 days of trades, loans, saves and loads.
#include <cmath>
#include <gtest/gtest.h>
#include <random>

#include "devkit/tempfolder.h"
#include "market/dayadvance.h"
#include "market/newgame.h"
#include "market/numbers.h"
#include "savegame/readgame.h"
#include "savegame/writegame.h"
#include "support/loggingmessagesandtunes.h"
#include "support/seededrandom.h"
#include "trading/buying.h"
#include "trading/loans.h"
#include "trading/selling.h"

namespace cashvale {
namespace {

using cashvale::testkit::loggingmessagesandtunes;
using cashvale::testkit::seededrandom;
using cashvale::testkit::tempfolder;

// A player who always agrees: repays when asked and always plays again.
class agreeingmessagesandtunes : public loggingmessagesandtunes {
 public:
  bool askyesno(const message&) override { return true; }
  void shownote(const message&) override {}
};

// Infinity equals its own floor, so isfinite is what refuses it. NaN fails both tests. 2.5 fails
// because its floor is 2, while -3 passes, so the sign has to be checked separately.
bool iswhole(double value) { return std::isfinite(value) && value == std::floor(value); }

testing::AssertionResult everynumberiswhole(const gamestate& state) {
  for (int row = 1; row <= rowcount; ++row) {
    const int i = row - 1;
    if (!iswhole(state.prices[i]) || !iswhole(state.lastprices[i]) || !iswhole(state.shares[i]))
      return testing::AssertionFailure() << "row " << row << " holds a fraction";
    if (state.shares[i] < 0) return testing::AssertionFailure() << "row " << row << " holds " << state.shares[i];
  }
  if (!iswhole(state.cashorzero()) || !iswhole(state.stockvalueorzero()) || !iswhole(state.daysleft))
    return testing::AssertionFailure() << "cash, stock value or days hold a fraction";
  return testing::AssertionSuccess();
}

// All terms are whole numbers, so the sum is exact while it stays below 2^53, and callers can
// compare it with == instead of a tolerance.
double sumofholdings(const gamestate& state) {
  double sum = 0;
  for (int i = 0; i < rowcount; ++i) sum += state.shares[i] * state.prices[i];
  return sum;
}

testing::AssertionResult savedfieldsmatch(const gamestate& saved, const gamestate& read) {
  if (saved.prices != read.prices || saved.shares != read.shares || saved.cash != read.cash ||
      saved.daysleft != read.daysleft || saved.level != read.level || saved.loan != read.loan)
    return testing::AssertionFailure() << "the game read back differs from the one saved";
  if (read.lastprices != read.prices || read.stockvalueorzero() != sumofholdings(read))
    return testing::AssertionFailure() << "the loaded board is not rebuilt";
  return testing::AssertionSuccess();
}

TEST(CoreSoak, HundredThousandDaysKeepEveryRule) {
  std::mt19937 player(20261220);
  seededrandom market(7);
  agreeingmessagesandtunes out;
  tempfolder folder;
  const auto savename = folder.path() / "soak.sve";
  gamestate state;
  newgame(state, out, out);

  auto chance = [&](int percent) { return std::uniform_int_distribution<int>(1, 100)(player) <= percent; };
  auto anyrow = [&] { return std::uniform_int_distribution<int>(1, rowcount)(player); };

  int purchases = 0, sales = 0, splits = 0;
  for (int day = 1; day <= 100000; ++day) {
    if (chance(30)) {
      buyoffer dialog;
      openbuy(state, anyrow(), dialog);
      const double most = std::max(0.0, std::floor(state.cashorzero() / std::max(1.0, state.prices[dialog.row - 1])));
      dialog.quantity =
          std::to_string(std::uniform_int_distribution<int>(0, static_cast<int>(std::min(most, 1e6)) + 1)(player));
      if (buyshares(state, dialog, out) == buyoutcome::bought && readnumber(dialog.quantity) > 0) ++purchases;
    }
    if (chance(20)) {
      const int row = anyrow();
      if (state.shares[row - 1] > 0) ++sales;
      sellall(state, row, out);
    }
    if (chance(3)) getloan(state, out);
    if (chance(3)) payloan(state, out);
    if (state.daysleft == 1) {  // the last day: cash in and repay, as a sensible player would
      for (int row = 1; row <= rowcount; ++row) sellall(state, row, out);
      payloan(state, out);
    }
    if (day % 1000 == 0) state.prices[anyrow() - 1] = 298 + std::uniform_int_distribution<int>(0, 6)(player);
    ASSERT_TRUE(everynumberiswhole(state)) << "after the trades of day " << day;

    if (day % 500 == 0) {
      ASSERT_TRUE(writegame(state, savename, out)) << "day " << day;
      gamestate read;
      read.factors = state.factors;
      ASSERT_TRUE(readgame(read, savename, out)) << "day " << day;
      ASSERT_TRUE(savedfieldsmatch(state, read)) << "day " << day;
      if (chance(50)) state = read;  // play on from the loaded game
    }

    const gamestate before = state;
    const nextstep step = nextday(state, market, out);
    for (int i = 0; i < rowcount; ++i)
      if (before.prices[i] > 300) ++splits;
    ASSERT_TRUE(everynumberiswhole(state)) << "after the advance of day " << day;
    ASSERT_EQ(state.stockvalueorzero(), sumofholdings(state)) << "day " << day;
    if (step == nextstep::playagain || step == nextstep::showcredits) newgame(state, out, out);
    ASSERT_NE(step, nextstep::endprogram);
  }
  // The random player really played.
  EXPECT_GT(purchases, 1000);
  EXPECT_GT(sales, 500);
  EXPECT_GT(splits, 10);
}

}  // namespace
}  // namespace cashvale
