// The opening state of every game.
#include "market/newgame.h"

#include "market/board.h"
#include "market/levels.h"

namespace cashvale {

std::string welcomenote() { return englishtext({messageid::welcome, {}}); }

void newgame(gamestate& state, messages& out, tunes& music) {
  for (int row = 1; row <= rowcount; ++row) state.prices[row - 1] = stock(row).openingprice;
  // Equal to the opening prices, so every row's change starts at 0.
  state.lastprices = state.prices;
  state.history.start(state.prices);
  state.shares.fill(0);
  state.cash.reset();
  state.stockvalue.reset();
  state.daysleft = levelof(firstlevel)->days;
  state.loan.reset();
  // With false the stock value stays blank; true would turn it into 0.
  showboard(state, false);
  state.level = firstlevel;
  cue(music, tunecue::newgame);
  // Comes last because it blocks until dismissed, with the state already complete.
  out.shownote({messageid::welcome, {}});
}

}  // namespace cashvale
