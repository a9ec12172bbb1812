// The check of the name typed into the save and load windows.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace cashvale {

// A leading "*": the whole text becomes the file list's pattern.
struct setfilter {
  std::string pattern;
};
// More than one ".": the name is refused with the note below.
struct invalidname {};
// Anything else: the file name to use, which also goes back into the name box.
struct usename {
  std::string name;
};

using namecheck = std::variant<setfilter, invalidname, usename>;

inline constexpr std::string_view invalidnamenote = "Invalid File Name";
inline constexpr std::string_view defaultextension = ".sve";

// A name without a "." gets ".sve"; an empty one becomes ".sve". Every
// character counts, however long the name is.
namecheck checkname(std::string_view text);

}  // namespace cashvale
