// Builds the board's value columns from the game state.
#pragma once

#include "market/gamestate.h"

namespace cashvale {

// Rebuilds the four column texts; with withvalue, also sets the stock value to
// the sum of holdings times prices.
void showboard(gamestate& state, bool withvalue);

// Rebuilds the "Shares" column alone.
void showshares(gamestate& state);

// After a saved game has been read: last prices equal the new ones and the
// stock value is recomputed.
void restart(gamestate& state);

}  // namespace cashvale
