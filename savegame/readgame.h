// Loading a saved game into the game in progress.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "market/gamestate.h"
#include "market/messages.h"

namespace cashvale {

// Reads the named file into the state, rebuilds the board and returns true.
// A missing file, one that cannot be read or one that is not a whole saved
// game shows one note naming the problem and returns false; the state is then
// exactly as it was, and no file is created.
bool readgame(gamestate& state, const std::filesystem::path& name, messages& out);

// The same for a file's bytes already read; name is only for the note.
bool readgamefrom(gamestate& state, std::span<const std::uint8_t> content, std::string_view name, messages& out);

}  // namespace cashvale
