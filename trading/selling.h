// Selling: a whole holding goes at the current price.
#pragma once

#include "market/gamestate.h"
#include "market/tunes.h"

namespace cashvale {

void sellall(gamestate& state, int row, tunes& music);

}  // namespace cashvale
