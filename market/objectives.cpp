// Objectives, promotions, the victory and the game over.
#include "market/objectives.h"

namespace cashvale {

// Judges the cash objective and, when a period's days run out, promotes the player or ends the
// game. nodays dereferences levelof only after objectivemet has returned true, which it does only
// for a level that levelof finds.
bool objectivemet(const gamestate& state) {
  const levelinfo* goal = levelof(state.level);
  return goal && !state.hasloan() && state.cashorzero() >= goal->cashneeded;
}

void tellobjective(const gamestate& state, messages& out) {
  const levelinfo* goal = levelof(state.level);
  out.shownote({goal ? goal->objective : messageid::noobjective, {}});
}

nextstep nodays(gamestate& state, messages& out) {
  if (objectivemet(state)) {
    if (state.level == lastlevel) return nextstep::showcredits;
    // Bound before the level goes up, so the note and the cost below belong to the level just met.
    const levelinfo& met = *levelof(state.level);
    state.level += 1;
    out.shownote({*met.promotion, {}});
    if (met.promotioncost != 0) state.cash = state.cashorzero() - met.promotioncost;
    state.daysleft = levelof(state.level)->days;
    return nextstep::stay;
  }
  const bool again = out.askyesno({messageid::gameover, {}});
  return again ? nextstep::playagain : nextstep::endprogram;
}

void announcevictory(messages& out) { out.shownote({messageid::victory, {}}); }

}  // namespace cashvale
