// A new game with its welcome note forgotten: where most tests of the rules start.
#pragma once

#include "market/newgame.h"
#include "support/loggingmessagesandtunes.h"

namespace cashvale::testkit {

// The new game's tune request is kept: tests that count tunes count it too.
inline void startfreshgame(gamestate& state, loggingmessagesandtunes& out) {
  newgame(state, out, out);
  out.notes.clear();
}

}  // namespace cashvale::testkit
