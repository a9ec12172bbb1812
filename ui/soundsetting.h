// The player's choice of sound on or off, kept between runs.
#pragma once

namespace cashvale::ui {

// On unless the player turned it off; read from the game's settings file in
// the XDG config folder (~/.config/cashvale/cashvale.conf).
bool soundwanted();

// Keeps the choice for the next start. A settings file that cannot be written
// leaves the choice for this run only.
void keepsoundwanted(bool on);

}  // namespace cashvale::ui
