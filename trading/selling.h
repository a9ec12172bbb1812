// Selling: a whole holding goes at the current price.
#pragma once

#include "market/gamestate.h"
#include "market/notices.h"

namespace cashvale {

void sellall(gamestate& state, int row, notices& out);

}  // namespace cashvale
