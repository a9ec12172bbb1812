// Where the game keeps its files for this user, by the XDG base-directory rules.
#pragma once

#include <filesystem>

namespace cashvale::ui {

enum class gamefolderkind {
  config,  // $XDG_CONFIG_HOME/cashvale, else ~/.config/cashvale
  data,    // $XDG_DATA_HOME/cashvale, else ~/.local/share/cashvale
};

// The game's own folder of that kind, whether it exists or not. A relative or empty
// XDG value is ignored, as the XDG rules ask: one relative to the current folder
// would give a new table and new settings in every folder the game is started from.
// The home folder is $HOME, else the account's, when absolute; with none, the path is empty.
std::filesystem::path gamefolder(gamefolderkind kind);

}  // namespace cashvale::ui
