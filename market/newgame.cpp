// The opening state of every game.
#include "market/newgame.h"

#include "market/board.h"

namespace cashvale {

std::string welcomenote(const std::string& NL) {
  return std::string(38, ' ') + "Welcome to Ca$hvale" + NL +
         std::string(49, ' ') + "Version 1.1" + NL +
         std::string(37, ' ') + "Created By: Quorvane" + NL +
         NL +
         "You are a ca$hvale investor.  You now need to prove yourslef.  Aquire a loan from the bank, and make "
         "$2000 dolars after paying back your loan. You have 100 days.";
}

void newgame(gamestate& state, notices& out) {
  for (int row = 1; row <= rowcount; ++row) state.nstk[row - 1] = stock(row).openingprice;
  state.lstk = state.nstk;
  state.shares.fill(0);
  state.mon.reset();
  state.svalue.reset();
  state.daysleft = 100;
  state.loan.reset();
  state.NL = "\r\n";
  showboard(state, false);
  state.level1 = 1;
  out.playmain();
  out.shownote(welcomenote(state.NL));
}

}  // namespace cashvale
