// The game's random source: a PCG generator re-seeded from the clock at every advance.
#pragma once

#include <cstdint>

#include "market/randomsource.h"

namespace cashvale {

class clockrandom : public randomsource {
 public:
  // Mixes the time of day, to the nanosecond, with the generator's own output,
  // so two advances within one second still move differently.
  void reseed() override;
  // One output through drawfrombits.
  float draw() override;

 private:
  // PCG32 (XSH RR): a 64-bit linear congruential state with a permuted 32-bit
  // output, which passes the usual statistical batteries. A draw and a re-seed
  // each cost a multiply and a few shifts, which matters because every advance
  // re-seeds it and draws up to 41 times.
  std::uint32_t next();
  std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

}  // namespace cashvale
