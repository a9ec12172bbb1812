// The table of the best games: what an entry holds, how entries rank, and the table's text form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "market/gamestate.h"

namespace cashvale {

// One finished game.
struct scoreentry {
  std::string name;       // the player's full name, else the login name
  bool won = false;       // the third objective met
  int objective = 1;      // the objective reached, 1 to 3; 3 with a win
  double cash = 0;        // cash at the end, a whole number
  std::int64_t days = 0;  // game days played, over every objective
  std::int64_t when = 0;  // when the game ended, seconds since 1970 UTC
  bool loaded = false;    // continued from a saved file

  bool operator==(const scoreentry&) const = default;
};

inline constexpr std::size_t tablelength = 10;

// A win above any game over, then the higher objective, then more cash, then the earlier date.
bool ranksabove(const scoreentry& a, const scoreentry& b);

// The entries in rank order, at most tablelength of them; equal entries keep their order.
std::vector<scoreentry> besttable(std::vector<scoreentry> entries);

// The entry that ended last: the one to show highlighted. Entries that ended
// in the same second go by rank. Needs at least one entry.
std::size_t newestentry(const std::vector<scoreentry>& entries);

// Where the entry stands among the entries; none when it is not there.
std::optional<std::size_t> findentry(const std::vector<scoreentry>& entries, const scoreentry& entry);

// The days the player has advanced in this game: from its new game, or from the load it was continued from.
std::int64_t daysplayed(const gamestate& state);

// The entry for a game that has just ended: won, or over at its current
// objective. None when the game's objective is not one of the three (a loaded
// file can hold any number there).
std::optional<scoreentry> endedgame(const gamestate& state, bool won, bool loaded, std::string name, std::int64_t when);

// A name fit for the table: control characters become blanks, blanks are
// trimmed, and it is cut to at most longestname bytes at a character boundary.
inline constexpr std::size_t longestname = 100;
std::string tablename(std::string_view name);

// The table as a text file: a heading line, then one line per entry.
std::string scoretext(const std::vector<scoreentry>& entries);

// What a table file holds: the entries of every line that could be read, in
// rank order, and whether any part of it could not be read.
struct readtable {
  std::vector<scoreentry> entries;
  bool damaged = false;
};

// Reads a table file's text. cutshort says the text is only the start of a
// longer file: its last, incomplete line is left out, and it counts as damage.
readtable readscoretext(std::string_view text, bool cutshort = false);

// The longest line the reader takes, its newline left out.
inline constexpr std::size_t longestline = 400;

}  // namespace cashvale
