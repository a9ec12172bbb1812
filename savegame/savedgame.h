// What a saved game holds, how it is laid out in a file's records and how it is read back.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "market/gamestate.h"
#include "savegame/records.h"

namespace cashvale {

// The part of the game state that the file keeps.
struct savedgame {
  std::optional<double> cash;  // empty while blank
  rowvalues shares{};
  rowvalues prices{};
  double daysleft = 0;
  std::int16_t level = 0;
  std::optional<std::int16_t> loan;  // empty while unset

  bool operator==(const savedgame&) const = default;
};

savedgame savedgameof(const gamestate& state);

// Puts the saved fields into the state and rebuilds the board: last prices
// equal the new ones and the stock value is summed afresh.
void loadinto(const savedgame& game, gamestate& state);

// The file's first bytes with the game written over them: each record's value
// replaces the start of its record and the bytes after it stay as they were.
// Where the old bytes are too short they are extended with zeros as far as the
// values need; the last record ends with its value.
bytes layoutgame(const savedgame& game, bytes head);

// Why a game cannot be saved so that it loads back as it is: a number that
// its record could not hold as plain digits.
enum class saveproblem {
  notwhole,  // a fraction, or no number at all
  toolarge,  // a whole number past 2^53, which the file could not keep exactly
  toolong,   // a text longer than its record
};

struct savefault {
  saveproblem problem;
  int record = 0;
  std::string text;  // the value's plain form
};

// The first record, in the order of writing, whose value the reader would not
// take back as it is; none when every value can be saved.
std::optional<savefault> unsavable(const savedgame& game);

// Why a file's bytes are not a saved game. Every fault but tooshort names the
// record it was found in.
enum class gameproblem {
  tooshort,         // the file ends before record 64
  unknowntype,      // a type code other than 0, 2 and 8
  cutoff,           // a value runs past the end of its record or of the file
  notanumber,       // no whole number where one belongs
  toolargenumber,   // a whole number past 2^53, which could not be loaded exactly
  negativeholding,  // a holding below 0
  nodaysleft,       // a day count below 1
};

struct gamefault {
  gameproblem problem;
  int record = 0;
  std::uint16_t code = 0;  // the type code, with unknowntype
};

// Reads the game from the file's first bytes (any that follow record 64 are
// ignored). The records are read in the order they are written, and the first
// fault found is the one reported.
std::variant<savedgame, gamefault> decodegame(std::span<const std::uint8_t> head);

}  // namespace cashvale
