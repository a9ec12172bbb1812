// The player's choice of sound on or off, kept between runs.
#pragma once

#include <filesystem>

namespace cashvale::ui {

// The settings file: cashvale.conf in the game's config folder
// (~/.config/cashvale/cashvale.conf), an INI file whose [General] section holds "sound".
std::filesystem::path settingsfile();

// On unless the player turned it off. Read without waiting on anything: a pipe,
// a device, a folder or anything else that is not a regular file (a link to one
// is followed) gives the default, and says so once on stderr.
bool soundwanted();

// Keeps the choice for the next start, replacing the file whole through a file
// written beside it; false when it cannot (no folder can be made, a read-only folder, a
// read-only or unreadable file, no regular file there), and then the choice holds for this
// run only, said once on stderr.
// No lock is taken: two copies of the game writing at once each leave a whole file.
bool keepsoundwanted(bool on);

}  // namespace cashvale::ui
