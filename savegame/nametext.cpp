// The marking is byte by byte, so a name of any bytes has a text, and that text one way back.
#include "savegame/nametext.h"

#include <algorithm>
#include <vector>

namespace cashvale {
namespace {

bool incontinuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF) {
  return c >= low && c <= high;
}

// Latin-1 has a visible letter for the byte: not the no-break space, which
// looks like a blank, nor the soft hyphen, which does not show at all.
bool hasletter(unsigned char byte) { return byte > 0xA0 && byte != 0xAD; }

constexpr char hexdigits[] = "0123456789ABCDEF";

int hexvalue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::size_t utf8sequencelength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t n) { return static_cast<unsigned char>(text[at + n]); };
  const std::size_t left = text.size() - at;
  const unsigned char first = byte(0);
  if (first < 0x80) return 1;
  if (first >= 0xC2 && first <= 0xDF) return left >= 2 && incontinuation(byte(1)) ? 2 : 0;
  if (first >= 0xE0 && first <= 0xEF) {
    // E0 would be overlong below A0; ED would be a surrogate from A0 on.
    const unsigned char low = first == 0xE0 ? 0xA0 : 0x80, high = first == 0xED ? 0x9F : 0xBF;
    return left >= 3 && incontinuation(byte(1), low, high) && incontinuation(byte(2)) ? 3 : 0;
  }
  if (first >= 0xF0 && first <= 0xF4) {
    // F0 would be overlong below 90; F4 past U+10FFFF from 90 on.
    const unsigned char low = first == 0xF0 ? 0x90 : 0x80, high = first == 0xF4 ? 0x8F : 0xBF;
    return left >= 4 && incontinuation(byte(1), low, high) && incontinuation(byte(2)) && incontinuation(byte(3)) ? 4
                                                                                                                 : 0;
  }
  return 0;
}

bool isutf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = utf8sequencelength(bytes, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string shownname(std::string_view bytes) {
  std::string shown;
  shown.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    if (const std::size_t length = utf8sequencelength(bytes, at)) {
      shown.append(bytes.substr(at, length));
      at += length;
      continue;
    }
    const auto byte = static_cast<unsigned char>(bytes[at++]);
    if (hasletter(byte)) {
      shown += char(0xC0 | (byte >> 6));
      shown += char(0x80 | (byte & 0x3F));
    } else {
      shown += hexdigits[byte >> 4];
      shown += hexdigits[byte & 0x0F];
    }
    shown.append(strangebytemark);
  }
  return shown;
}

std::string namebytes(std::string_view shown) {
  // The characters given back so far, each as its bytes, and whether a mark
  // may still take it: a character already turned back into a byte may not.
  struct piece {
    std::string bytes;
    bool plain;
  };
  std::vector<piece> pieces;
  pieces.reserve(shown.size());
  for (std::size_t at = 0; at < shown.size();) {
    const std::size_t length = std::max<std::size_t>(utf8sequencelength(shown, at), 1);
    const std::string_view character = shown.substr(at, length);
    at += length;
    if (character == strangebytemark && !pieces.empty() && pieces.back().plain) {
      const std::string& last = pieces.back().bytes;
      const auto first = static_cast<unsigned char>(last[0]);
      // A Latin-1 letter: U+00A0 to U+00FF, two bytes C2 or C3 and one more.
      if (last.size() == 2 && (first == 0xC2 || first == 0xC3)) {
        const auto byte = static_cast<unsigned char>(((first & 0x1F) << 6) | (last[1] & 0x3F));
        if (hasletter(byte)) {
          pieces.back() = piece{std::string(1, char(byte)), false};
          continue;
        }
      }
      // Two hex digits of a byte Latin-1 shows no letter for.
      if (pieces.size() >= 2 && last.size() == 1 && pieces[pieces.size() - 2].plain &&
          pieces[pieces.size() - 2].bytes.size() == 1) {
        const int high = hexvalue(pieces[pieces.size() - 2].bytes[0]), low = hexvalue(last[0]);
        if (high >= 0 && low >= 0 && !hasletter(static_cast<unsigned char>(high * 16 + low)) && high >= 8) {
          pieces.pop_back();
          pieces.back() = piece{std::string(1, char(high * 16 + low)), false};
          continue;
        }
      }
    }
    pieces.push_back(piece{std::string(character), true});
  }
  std::string bytes;
  bytes.reserve(shown.size());
  for (const piece& each : pieces) bytes += each.bytes;
  return bytes;
}

}  // namespace cashvale
