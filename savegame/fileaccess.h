// Reading the start of a file, and replacing a file so that it is never left half written.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "savegame/records.h"

namespace cashvale {

// Why a file could not be read or written.
struct fileerror {
  int errnum = 0;           // errno of the call that failed
  bool notregular = false;  // the name is a device, a pipe or the like

  // For a note: "permission denied", "it is not a regular file".
  std::string describe() const;
};

// Reads at most limit bytes from the start of a regular file into head.
std::optional<fileerror> readfilehead(const std::filesystem::path& name, std::size_t limit, bytes& head);

// Replaces the file's content: rewrite gets the file's first headlength bytes
// (fewer when it is shorter, none when it does not exist yet) and returns the
// new ones; the rest of the old file follows them unchanged. The new content
// goes to a temporary file in the same folder, is flushed to disk and then
// renamed over the old file, so a failure at any point leaves the old file as
// it was. The old file's permission bits are kept. A symbolic link is
// followed, and the file it points to is replaced. Only a regular file that
// may be written is replaced.
std::optional<fileerror> replacefile(const std::filesystem::path& name, std::size_t headlength,
                                     const std::function<bytes(bytes)>& rewrite);

}  // namespace cashvale
