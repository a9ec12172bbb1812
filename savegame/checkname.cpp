// Filters, refused names and the ".sve" default.
#include "savegame/checkname.h"

#include <algorithm>

namespace cashvale {

namecheck checkname(std::string_view text) {
  if (!text.empty() && text.front() == '*') return setfilter{std::string(text)};
  // All dots are counted, not only those in the first twenty characters, so a
  // long name keeps its own extension ("a_rather_long_game_name.sve") instead
  // of getting a second one.
  const auto dots = std::count(text.begin(), text.end(), '.');
  if (dots > 1) return invalidname{};
  std::string name(text);
  if (dots == 0) name += defaultextension;
  return usename{name};
}

}  // namespace cashvale
