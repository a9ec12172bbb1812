// The player's statistics over every game that ended: what they count, and their text form.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "savegame/highscores.h"

namespace cashvale {

// Counted when a game ends, as the high-score table counts it: a win, or a game over at an objective.
struct gamestatistics {
  std::int64_t won = 0;
  std::array<std::int64_t, 3> overat{};  // games over at objective 1, 2 and 3
  std::optional<double> bestcash;        // the most cash any game ended with; none until one has
  std::optional<std::int64_t> longestdays;

  std::int64_t played() const { return won + overat[0] + overat[1] + overat[2]; }
  // The share of games won, 0 to 1; none until a game has ended.
  std::optional<double> wonshare() const;

  bool operator==(const gamestatistics&) const = default;
};

// The statistics with one more game that ended. A count stops at its largest.
gamestatistics counted(gamestatistics statistics, const scoreentry& ended);

// The statistics as a text file: a heading line, then one "what<TAB>value" line each.
std::string statisticstext(const gamestatistics& statistics);

// What a statistics file holds: every value that could be read, and whether any could not.
struct readstatistics {
  gamestatistics statistics;
  bool damaged = false;
};

// Reads a statistics file's text. cutshort says the text is only the start of a longer file.
readstatistics readstatisticstext(std::string_view text, bool cutshort = false);

}  // namespace cashvale
