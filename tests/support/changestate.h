// A game set up by hand, as a test or tool needs it: changed in a copy, which
// the session takes whole and tells, so every window shows it.
#pragma once

#include <utility>

#include "market/gamestate.h"
#include "ui/shared/gamesession.h"

namespace cashvale::testkit {

template <class Change>
void changestate(ui::gamesession& game, Change&& change) {
  gamestate state = game.state();
  std::forward<Change>(change)(state);
  game.replacestate(std::move(state));
}

}  // namespace cashvale::testkit
