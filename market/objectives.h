// The three cash objectives and what happens when a period's days run out.
#pragma once

#include "market/gamestate.h"
#include "market/levels.h"
#include "market/messages.h"

namespace cashvale {

// What the windows must do once a day advance (or the end of a period) is over.
enum class nextstep {
  stay,         // keep playing
  showcredits,  // objective 3 met: open the credits roll, then announcevictory, then close the main window
  playagain,    // game over, and the player wants another game: close and reopen the main window
  endprogram,   // game over, and the player has had enough
};

// An objective is met with no loan outstanding and at least the cash needed.
bool objectivemet(const gamestate& state);

// Tells the player the current objective.
void tellobjective(const gamestate& state, messages& out);

// Runs when the days of a period are used up: promotes, wins or ends the game.
nextstep nodays(gamestate& state, messages& out);

// The victory note, shown once the credits roll is open.
void announcevictory(messages& out);

}  // namespace cashvale
