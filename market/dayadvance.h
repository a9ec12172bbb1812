// The day advance: the market's clock and its price model.
#pragma once

#include "market/gamestate.h"
#include "market/messages.h"
#include "market/objectives.h"
#include "market/randomsource.h"

namespace cashvale {

// A price above this splits at the next day advance: the price is divided by splitratio, rounded down,
// and every holding of the stock multiplied by it.
inline constexpr double splitabove = 300;
inline constexpr double splitratio = 3;

// Moves every price one day on, splits stocks above splitabove, rebuilds the board and
// counts the day off; at the period's end it hands over to nodays.
nextstep nextday(gamestate& state, randomsource& random, messages& out);

}  // namespace cashvale
