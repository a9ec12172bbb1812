// The saved game file's building blocks: 128-byte records, each opening with one tagged value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "market/stocktable.h"

namespace cashvale {

using bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t recordlength = 128;
inline constexpr int recordcount = 64;
// The part of a file that holds the game; whatever follows it is left alone.
inline constexpr std::size_t gameheadlength = recordcount * recordlength;
// The type code and the length take four bytes of a record; a text gets the rest.
inline constexpr std::size_t longesttext = recordlength - 4;

// Record numbers count from 1.
inline constexpr int cashrecord = 1;
constexpr int sharesrecord(int row) { return row + 1; }
constexpr int pricerecord(int row) { return row + 31; }
inline constexpr int daysrecord = 62;
inline constexpr int levelrecord = 63;
inline constexpr int loanrecord = 64;

constexpr std::size_t recordoffset(int record) { return std::size_t(record - 1) * recordlength; }

// Cash, then each row's holding and price in turn, then days, level and loan:
// the order in which the game writes the records and reads them back.
constexpr std::array<int, recordcount> recordorder() {
  std::array<int, recordcount> order{};
  std::size_t i = 0;
  order[i++] = cashrecord;
  for (int row = 1; row <= rowcount; ++row) {
    order[i++] = sharesrecord(row);
    order[i++] = pricerecord(row);
  }
  order[i++] = daysrecord;
  order[i++] = levelrecord;
  order[i++] = loanrecord;
  return order;
}

// The type codes the game writes.
inline constexpr std::uint16_t emptycode = 0;
inline constexpr std::uint16_t integercode = 2;
inline constexpr std::uint16_t textcode = 8;

// A tagged value: empty, a 16-bit integer or a text.
using taggedvalue = std::variant<std::monostate, std::int16_t, std::string>;

// The value's bytes: its little-endian type code, then its data.
bytes encodevalue(const taggedvalue& value);

// Why a value could not be read.
struct unknowntype {
  std::uint16_t code;
};
struct cutoff {};  // the value runs past its record or past the end of the file
using valuefault = std::variant<unknowntype, cutoff>;

// Reads the value at the start of a record, given the record's bytes as far as
// the file holds them (at most one record length).
std::variant<taggedvalue, valuefault> decodevalue(std::span<const std::uint8_t> record);

// The text a number is kept as: empty for an empty value, the plain form of an
// integer, or the text itself.
std::string textof(const taggedvalue& value);

}  // namespace cashvale
