// The day advance: the market's clock and its price model.
#pragma once

#include "market/gamestate.h"
#include "market/messages.h"
#include "market/objectives.h"
#include "market/randomsource.h"

namespace cashvale {

// Moves every price one day on, splits stocks above 300, rebuilds the board and
// counts the day off; at the period's end it hands over to nodays.
nextstep nextday(gamestate& state, randomsource& random, messages& out);

}  // namespace cashvale
