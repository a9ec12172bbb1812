// The sale of a whole holding, with no question and no note.
#include "trading/selling.h"

#include "market/board.h"

namespace cashvale {

void sellall(gamestate& state, int row, tunes& music) {
  cue(music, tunecue::sale);
  const double price = state.prices[row - 1];
  const double held = state.shares[row - 1];
  state.shares[row - 1] = 0;
  showshares(state);
  state.cash = state.cashorzero() + held * price;
  state.stockvalue = state.stockvalueorzero() - price * held;
}

}  // namespace cashvale
