// Saved-game bytes made by hand, to hold the program's own encoding against.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "savegame/records.h"

namespace cashvale::testkit {

// A text: type code 8, the length, then the characters.
inline bytes textvalue(const std::string& text) {
  bytes b{0x08, 0x00, std::uint8_t(text.size() & 0xff), std::uint8_t(text.size() >> 8)};
  for (char c : text) b.push_back(std::uint8_t(c));
  return b;
}

// A text that claims a length whatever follows: size bytes in all, the rest '1's.
inline bytes textclaiming(std::uint16_t length, std::size_t size) {
  bytes b{0x08, 0x00, std::uint8_t(length & 0xff), std::uint8_t(length >> 8)};
  b.resize(size, '1');
  return b;
}

// A 16-bit integer: type code 2, then the value, little-endian.
inline bytes integervalue(std::int16_t n) {
  return {0x02, 0x00, std::uint8_t(n & 0xff), std::uint8_t((n >> 8) & 0xff)};
}

// The empty value: type code 0 alone.
inline const bytes emptyvalue{0x00, 0x00};

// The first length bytes of a record of a whole file.
inline bytes recordof(const bytes& file, int record, std::size_t length) {
  const auto start = file.begin() + std::ptrdiff_t(recordoffset(record));
  return bytes(start, start + std::ptrdiff_t(length));
}

// Puts a value at the start of a record, as a save would, lengthening the file if need be.
inline void setrecord(bytes& file, int record, const bytes& value) {
  const std::size_t at = recordoffset(record);
  if (file.size() < at + value.size()) file.resize(at + value.size());
  std::copy(value.begin(), value.end(), file.begin() + std::ptrdiff_t(at));
}

}  // namespace cashvale::testkit
