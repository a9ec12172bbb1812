// A random source that draws from a seeded generator: the same game every run, so a failure can be replayed.
#pragma once

#include <cstdint>
#include <random>

#include "market/randomsource.h"

namespace cashvale::testkit {

class seededrandom : public randomsource {
 public:
  // How one output of the generator becomes a draw. The two give different draws from
  // the same seed, and a test's expected prices hold only for the one it was written with.
  enum class drawing {
    topbits,       // drawfrombits, as the game's own source draws
    distribution,  // std::uniform_real_distribution<float> on [0, 1)
  };

  explicit seededrandom(std::uint32_t seed, drawing how = drawing::topbits) : generator_(seed), how_(how) {}

  // The draws go on from where they were: re-seeding would make them hang on the clock.
  void reseed() override {}
  float draw() override {
    if (how_ == drawing::distribution) return std::uniform_real_distribution<float>(0, 1)(generator_);
    return drawfrombits(generator_());
  }

 private:
  std::mt19937 generator_;
  drawing how_;
};

}  // namespace cashvale::testkit
