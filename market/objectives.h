// The three cash objectives and what happens when a period's days run out.
#pragma once

#include <optional>
#include <string>

#include "market/gamestate.h"
#include "market/notices.h"

namespace cashvale {

// What the windows must do once a day advance (or the end of a period) is over.
enum class nextstep {
  stay,         // keep playing
  showcredits,  // objective 3 met: open the credits roll, then announcevictory, then close the main window
  playagain,    // game over, and the player wants another game: close and reopen the main window
  endprogram,   // game over, and the player has had enough
};

struct objectiveinfo {
  double cashneeded;
  double days;
  const char* text;  // what follows "Your objective is to "
};

// The objective of a level 1..3; nothing for any other level.
std::optional<objectiveinfo> objectiveoflevel(int level);

// An objective is met with no loan outstanding and at least the cash needed.
bool objectivemet(const gamestate& state);

// Tells the player the current objective.
void objective(const gamestate& state, notices& out);

// Runs when the days of a period are used up: promotes, wins or ends the game.
nextstep nodays(gamestate& state, notices& out);

// The victory note, shown once the credits roll is open.
void announcevictory(notices& out);

}  // namespace cashvale
