// The note for a saved-game file the game could not write or read.
#pragma once

#include <filesystem>

#include "market/messages.h"
#include "savegame/fileaccess.h"

namespace cashvale {

// The save's own refusals by their messages, naming the link or temporary file
// in the way; any other failure with the system's reason. Names are shown
// readably, as the file windows show them (shownname).
message savefailure(const std::filesystem::path& name, const fileerror& error);
// The same for a load; a name with nothing there is "no such file".
message loadfailure(const std::filesystem::path& name, const fileerror& error);

}  // namespace cashvale
