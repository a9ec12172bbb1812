// Reading the start of a file, and replacing a file so that it is never left half written.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "savegame/records.h"

namespace cashvale {

// Why a file could not be read or written.
struct fileerror {
  fileerror(int errnum = 0, bool notregular = false) : errnum(errnum), notregular(notregular) {}

  int errnum = 0;           // errno of the call that failed
  bool notregular = false;  // the name is a device, a pipe or the like

  // The save's own refusals, where no call failed or errno alone would mislead.
  enum class refusal {
    none,
    foreignlink,        // a link that another user made in a shared folder
    foreigntemporary,   // the temporary name holds another user's file
    oddtemporary,       // the temporary name holds a link, a folder or the like
    linkedtemporary,    // the temporary name holds a file with other names too
    anothersave,        // another copy of the game is saving the same file
    nofolder,           // the folder the file would go in does not exist
    replacedmeanwhile,  // another program replaced the file while it was written over in place
    notwholeinplace,    // written over in place, the new content would not line up with the old tail
    linknotfollowed,    // a link where links are not to be followed at all
  };
  refusal refused = refusal::none;
  std::filesystem::path about;  // the link or temporary file the refusal names

  // For a note: "permission denied", "it is not a regular file".
  std::string describe() const;
};

// Reads at most limit bytes from the start of a regular file into head.
std::optional<fileerror> readfilehead(const std::filesystem::path& name, std::size_t limit, bytes& head);

// Replaces the file's content: rewrite gets the file's first headlength bytes
// (fewer when it is shorter, none when it does not exist yet) and returns the
// new ones; the rest of the old file follows them unchanged, its holes kept
// as holes. The new content goes to a temporary file in the same folder, is
// flushed to disk and then renamed over the old file, so a failure at any
// point leaves the old file as it was. Each file has one temporary name
// (".NAME.cashvale.tmp", or a shortened form with a hash for a long name), so
// a save that was cut short leaves at most that one behind, and the next save
// removes it. A save is refused before it writes anything when the data of
// the old file's tail would not fit in the free space.
//
// Where the folder takes no new file but the old file may be written, the new
// head is written over the old file's first bytes and flushed instead. That
// keeps the file's links, owner and tail, but it is not atomic: a crash in the
// middle of it can leave a mix of old and new records. The file is cut to the
// new length first, so it never keeps old bytes past the new content; a head
// of another length than the old one's is refused there when a tail follows.
//
// The old file's permission bits are kept. A symbolic link is followed, and
// the file it points to is replaced, but only where the kernel's protection of
// shared folders would follow it too: a link in a sticky folder that anyone may
// write, made by neither this user nor the folder's owner, is refused. Only a
// regular file that may be written is replaced.
//
// While another copy of the game is saving the same file, the save waits for
// it at most othersave and is refused if it is still busy then.
//
// With linkrule::never, a link at the name is refused: no link is followed,
// whoever made it. That is for a file made in a folder of another user's.
enum class linkrule { askernel, never };
// Long enough for another copy's save of a game file to end, short enough for the player to wait.
inline constexpr auto othersavewait = std::chrono::milliseconds(1500);
std::optional<fileerror> replacefile(const std::filesystem::path& name, std::size_t headlength,
                                     const std::function<bytes(bytes)>& rewrite, linkrule links = linkrule::askernel,
                                     std::chrono::milliseconds othersave = othersavewait);

// Where a chain of symbolic links from the name ends, by the same rule as
// replacefile's; the end need not exist. A name that is no link stays as it is.
std::optional<fileerror> linkend(std::filesystem::path& name);

// Whether the name has the form of a save's temporary file, ".NAME.cashvale.tmp".
bool istemporaryname(std::string_view name);

// Removes the file under a temporary name if a save cut short left it there: a
// regular file of this user with no other name that no save is writing, just
// as a save of NAME would. Anything else stays.
void removeifstale(const std::filesystem::path& temporary);

// The same for every temporary name in the folder.
void removestaletemporaries(const std::filesystem::path& folder);

}  // namespace cashvale
