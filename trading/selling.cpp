// The sale of a whole holding, with no question and no note.
#include "trading/selling.h"

#include "market/board.h"

namespace cashvale {

void sellall(gamestate& state, int row, notices& out) {
  out.playmain();
  const double price = state.nstk[row - 1];
  const double held = state.shares[row - 1];
  state.shares[row - 1] = 0;
  showshares(state);
  state.mon = state.cash() + held * price;
  state.svalue = state.stockvalue() - price * held;
}

}  // namespace cashvale
