// The game's random source: a RANLUX generator re-seeded from the clock at every advance.
#pragma once

#include <random>

#include "market/randomsource.h"

namespace cashvale {

class clockrandom : public randomsource {
 public:
  // Mixes the time of day, to the nanosecond, with the generator's own output,
  // so two advances within one second still move differently.
  void reseed() override;
  // One 24-bit output scaled by 2^-24: exactly uniform on [0, 1), never 1.
  float draw() override;

 private:
  // RANLUX at luxury level 2 (it keeps 24 of every 97 values and throws the other 73 away), which
  // passes the usual statistical batteries: exactly 24 good bits per output
  // and a cheap re-seed, which matters because every advance re-seeds it.
  using generator = std::discard_block_engine<std::ranlux24_base, 97, 24>;
  generator generator_;
};

}  // namespace cashvale
