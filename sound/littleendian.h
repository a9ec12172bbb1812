// The numbers of a RIFF file such as a SoundFont: unsigned, least significant byte first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace cashvale::sound {

inline std::uint16_t readlittle16(std::span<const std::uint8_t> at) {
  return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

inline std::uint32_t readlittle32(std::span<const std::uint8_t> at) {
  return at[0] | at[1] << 8 | at[2] << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// Keeps the low bytes of value that fit.
inline void writelittle(std::span<std::uint8_t> at, std::size_t value) {
  for (std::uint8_t& byte : at) {
    byte = static_cast<std::uint8_t>(value);
    value >>= 8;
  }
}

}  // namespace cashvale::sound
