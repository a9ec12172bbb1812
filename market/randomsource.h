// Where the day advance gets its random draws; tests feed scripted ones.
#pragma once

#include <cstdint>

namespace cashvale {

// One 32-bit output of a generator as a draw: its top 24 bits scaled by 2^-24,
// exactly uniform on [0, 1) at single precision, and never 1.
inline float drawfrombits(std::uint32_t bits) { return static_cast<float>(bits >> 8) * 0x1p-24f; }

class randomsource {
 public:
  virtual ~randomsource() = default;
  // Called once at the start of every day advance.
  virtual void reseed() = 0;
  // A uniform draw from [0, 1) at single precision.
  virtual float draw() = 0;
};

}  // namespace cashvale
