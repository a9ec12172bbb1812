// The opening state of every game.
#include "market/newgame.h"

#include "market/board.h"
#include "market/levels.h"

namespace cashvale {

std::string welcomenote() {
  const std::string& NL = linebreak;
  return std::string(38, ' ') + "Welcome to Ca$hvale" + NL + std::string(49, ' ') + "Version 1.1" + NL +
         std::string(37, ' ') + "Created By: Quorvane" + NL + NL +
         "You are a ca$hvale investor.  You now need to prove yourslef.  Aquire a loan from the bank, and make "
         "$2000 dolars after paying back your loan. You have 100 days.";
}

void newgame(gamestate& state, messages& out, tunes& music) {
  for (int row = 1; row <= rowcount; ++row) state.prices[row - 1] = stock(row).openingprice;
  state.lastprices = state.prices;
  state.history.start(state.prices);
  state.shares.fill(0);
  state.cash.reset();
  state.stockvalue.reset();
  state.daysleft = levelof(firstlevel)->days;
  state.loan.reset();
  showboard(state, false);
  state.level = firstlevel;
  cue(music, tunecue::newgame);
  out.shownote(welcomenote());
}

}  // namespace cashvale
