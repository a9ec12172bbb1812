// Objectives, promotions, the victory and the game over.
#include "market/objectives.h"

namespace cashvale {

bool objectivemet(const gamestate& state) {
  const levelinfo* goal = levelof(state.level);
  return goal && !state.hasloan() && state.cashorzero() >= goal->cashneeded;
}

void tellobjective(const gamestate& state, messages& out) {
  const levelinfo* goal = levelof(state.level);
  out.shownote(std::string("Your objective is to ") + (goal ? goal->objective : ""));
}

nextstep nodays(gamestate& state, messages& out) {
  if (objectivemet(state)) {
    if (state.level == lastlevel) return nextstep::showcredits;
    const levelinfo& met = *levelof(state.level);
    state.level += 1;
    out.shownote(met.promotionheadline + linebreak + met.promotionnext);
    if (met.promotioncost != 0) state.cash = state.cashorzero() - met.promotioncost;
    state.daysleft = levelof(state.level)->days;
    return nextstep::stay;
  }
  const bool again = out.askyesno("Sorry you have not met your objective." + linebreak + "GAME OVER" + linebreak +
                                  linebreak + "Do you wish to play again?");
  return again ? nextstep::playagain : nextstep::endprogram;
}

void announcevictory(messages& out) {
  out.shownote(
      "Congratualtions you have beaten this version of Ca$hvale!!!  Check for a new version with more levels.");
}

}  // namespace cashvale
