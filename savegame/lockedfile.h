// A small data file of the game's data folder (the high scores, the statistics), changed under the folder's lock.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cashvale {

// How changing a data file went.
struct fileoutcome {
  bool kept = false;  // the new content is in the file
  // Where a damaged file was put aside before the new one was written.
  std::optional<std::filesystem::path> damagedfile;
  std::filesystem::path file;  // the data file
  std::string whynot;          // when not kept: why, in lower case, as "permission denied"
};

// What a file's text was found to hold: read by the caller's reader, which
// says whether any part of it could not be read.
struct filetext {
  std::string_view text;  // at most the file's first largest bytes; empty when there is no file
  bool cutshort = false;  // the file is longer than that
};

// The file's text for showing, read without the lock (it is only ever
// replaced whole). None when there is no file (or no folder); an error text
// when there is one that cannot be read at all.
struct textread {
  std::string text;
  bool cutshort = false;
  bool missing = false;
  bool unreadable = false;
};
textread readdatafile(const std::filesystem::path& file, std::size_t largest);

// Reads the folder's file under the folder's lock file, hands its text to
// reread (which returns whether it is damaged, and keeps what it could read),
// then writes what newtext returns as the whole new file. Copies of the
// program ending games at once so keep each other's changes. The folder is
// made if it is missing. Waits at most wait for the lock. A file that is
// damaged, or not a regular file, is renamed aside first (NAME.damaged, then
// NAME.damaged-2, ...); where the name is a link, the file it leads to is put
// aside beside itself and the link stays. In a folder that is not the
// player's own, no link is followed.
fileoutcome rewritedatafile(const std::filesystem::path& folder, const char* filename, std::size_t largest,
                            const std::function<bool(const filetext&)>& reread,
                            const std::function<std::string()>& newtext, std::chrono::milliseconds wait);

}  // namespace cashvale
