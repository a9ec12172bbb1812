// Tagged values: little-endian type codes 0 (empty), 2 (16-bit integer) and 8 (text).
#include "savegame/records.h"

#include <cassert>

#include "market/numbers.h"

namespace cashvale {
namespace {

// Converts tagged values to and from the bytes that open a record. Every value starts with a
// two-byte code, low byte first, and what follows depends on that code. encodevalue adds no
// padding up to the record's length, and decodevalue reports bad input as a fault in its result.
void appendword(bytes& out, std::uint16_t word) {
  out.push_back(std::uint8_t(word & 0xff));
  out.push_back(std::uint8_t(word >> 8));
}

std::uint16_t wordat(std::span<const std::uint8_t> data, std::size_t at) {
  // Checks no bounds, so callers make sure that at + 1 is inside data. Bytes 0x34 0x12 give
  // 0x1234.
  return std::uint16_t(data[at] | (data[at + 1] << 8));
}

}  // namespace

bytes encodevalue(const taggedvalue& value) {
  bytes out;
  if (std::holds_alternative<std::monostate>(value)) {
    appendword(out, emptycode);
  } else if (const auto* number = std::get_if<std::int16_t>(&value)) {
    appendword(out, integercode);
    // The cast keeps the bits: -2 is stored as 0xfe 0xff, and the cast in decodevalue brings it
    // back.
    appendword(out, std::uint16_t(*number));
  } else {
    const std::string& text = std::get<std::string>(value);
    assert(text.size() <= longesttext);  // the plain form of a number is far shorter
    appendword(out, textcode);
    appendword(out, std::uint16_t(text.size()));
    out.insert(out.end(), text.begin(), text.end());
  }
  return out;
}

std::variant<taggedvalue, valuefault> decodevalue(std::span<const std::uint8_t> record) {
  // Keeps a text from running on into the next record: at most 124 bytes fit after the four of
  // code and length.
  if (record.size() > recordlength) record = record.first(recordlength);
  if (record.size() < 2) return cutoff{};
  const std::uint16_t code = wordat(record, 0);
  switch (code) {
    case emptycode:
      return taggedvalue{};
    case integercode:
      if (record.size() < 4) return cutoff{};
      return taggedvalue{std::int16_t(wordat(record, 2))};
    case textcode: {
      if (record.size() < 4) return cutoff{};
      const std::size_t length = wordat(record, 2);
      if (4 + length > record.size()) return cutoff{};
      const auto text = record.subspan(4, length);
      return taggedvalue{std::string(text.begin(), text.end())};
    }
    default:
      return unknowntype{code};
  }
}

std::string textof(const taggedvalue& value) {
  if (const auto* number = std::get_if<std::int16_t>(&value)) return plainform(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return {};
}

}  // namespace cashvale
