// Saving the game in progress to a file.
#pragma once

#include <chrono>
#include <filesystem>

#include "market/gamestate.h"
#include "market/messages.h"
#include "savegame/fileaccess.h"

namespace cashvale {

// Writes the state to the named file and returns true. On failure it shows
// one note saying why and returns false, and the state is unchanged. The new
// file is written beside the old one and then takes its name, so a failure
// leaves the old file as it was; only where the folder takes no new file is
// the old file written over in place, and a failure part-way through that
// can leave its first records new and the rest old. Whatever an old file
// holds past record 64 is kept. While another copy of the game is saving the
// same file, the save waits for it at most othersave.
bool writegame(const gamestate& state, const std::filesystem::path& name, messages& out,
               std::chrono::milliseconds othersave = othersavewait);

}  // namespace cashvale
