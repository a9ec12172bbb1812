// Saving the game in progress to a file.
#pragma once

#include <filesystem>

#include "market/gamestate.h"
#include "market/messages.h"

namespace cashvale {

// Writes the state to the named file and returns true. On failure it shows
// one note saying why and returns false; the state and any old file are then
// unchanged. Whatever an old file holds past record 64 is kept.
bool writegame(const gamestate& state, const std::filesystem::path& name, messages& out);

}  // namespace cashvale
