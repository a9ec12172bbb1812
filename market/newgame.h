// Starting a game: the opening state, the board and the welcome note.
#pragma once

#include <string>

#include "market/gamestate.h"
#include "market/messages.h"
#include "market/tunes.h"

namespace cashvale {

// Puts the state into its opening position, fills the board, asks for the main
// tune and greets the player. The sector factors are left as they are.
void newgame(gamestate& state, messages& out, tunes& music);

// The five lines of the welcome note, joined by CR LF; the start-up benchmark shows it too.
std::string welcomenote();

}  // namespace cashvale
