// A new game with its welcome note forgotten: where most tests of the rules start.
#pragma once

#include "market/newgame.h"
#include "support/recordingnotices.h"

namespace cashvale::testing {

// The new game's tune request is kept: tests that count tunes count it too.
inline void startfreshgame(gamestate& state, recordingnotices& out) {
  newgame(state, out, out);
  out.notes.clear();
}

}  // namespace cashvale::testing
