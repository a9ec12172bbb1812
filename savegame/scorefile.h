// The high-score file in its folder: read for showing, and entered into under a lock.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "savegame/highscores.h"
#include "savegame/lockedfile.h"

namespace cashvale {

inline constexpr const char* scorefilename = "highscores.txt";
// A longer file is not one the game wrote: only its start is read.
inline constexpr std::size_t largestscorefile = 64 * 1024;

// The table as the folder's file holds it. A missing file (or folder) is an
// empty table; one that cannot be read at all is an empty, damaged table.
readtable readscorefile(const std::filesystem::path& folder);

// Merges the entry into the folder's table and writes the file anew, holding
// the folder's lock file all the while so that games ending at once in other
// copies of the program keep their entries too. The folder is made if it is
// missing. Waits at most wait for the lock. A file that is damaged is renamed
// aside first, and what could be read of it is kept in the new table; where the
// name is a link, the file it leads to is put aside, beside itself, and the
// link stays. In a folder that is not the player's own, no link is followed.
fileoutcome enterscore(const std::filesystem::path& folder, const scoreentry& entry,
                       std::chrono::milliseconds wait = std::chrono::milliseconds(3000));

// Empties the folder's table the same way: under the lock, replaced whole,
// a damaged file put aside first. Nothing else in the folder changes.
fileoutcome clearscores(const std::filesystem::path& folder,
                        std::chrono::milliseconds wait = std::chrono::milliseconds(3000));

}  // namespace cashvale
