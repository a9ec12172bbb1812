// Starting a game: the opening state, the board and the welcome note.
#pragma once

#include <string>

#include "market/gamestate.h"
#include "market/notices.h"

namespace cashvale {

// Puts the state into its opening position, fills the board, asks for the main
// tune and greets the player. The sector factors are left as they are.
void newgame(gamestate& state, notices& out);

// The five lines of the welcome note, joined by NL.
std::string welcomenote(const std::string& NL);

}  // namespace cashvale
