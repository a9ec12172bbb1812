// Prices move by a random whole step whose range depends on the stock's sector group.
#include "market/dayadvance.h"

#include <cmath>

#include "market/board.h"

namespace cashvale {

namespace {

// A tenth day: the day count divided by ten is a whole number.
bool istenthday(double daysleft) { return std::floor(daysleft / 10) == daysleft / 10; }

}  // namespace

nextstep nextday(gamestate& state, randomsource& random, messages& out) {
  random.reseed();
  const double d = state.daysleft;
  const bool tenthday = istenthday(d);
  sectorfactors& factors = state.factors;
  if (tenthday)
    for (int group = 1; group <= 4; ++group) factors.ofgroup(group) = random.draw() * 7.0f + 6.0f;

  for (int row = 1; row <= rowcount; ++row) {
    const int group = stock(row).group;
    // On a tenth day every group-2 row draws its own factor; the last one drawn stays.
    if (group == 2 && tenthday) factors.group2 = random.draw() * 5.0f + 6.0f;
    const float delta = std::trunc(random.draw() * factors.valueofgroup(group) - 4.0f);

    double& price = state.prices[row - 1];
    if (price > splitabove) {
      price = std::floor(price / splitratio);
      state.shares[row - 1] *= splitratio;
    }
    state.lastprices[row - 1] = price;
    price += delta;
  }

  showboard(state, true);
  state.history.append(state.prices, state.lastprices);
  state.daysleft = d - 1;
  if (state.daysleft == 1) out.shownote({messageid::lastday, {}});
  if (state.daysleft == 0) return nodays(state, out);
  return nextstep::stay;
}

}  // namespace cashvale
