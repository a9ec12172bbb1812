// Clock seeding and exact single-precision draws.
#include "market/clockrandom.h"

#include <chrono>
#include <cstdint>

namespace cashvale {

namespace {

// Nanoseconds since midnight, as the clock gives it.
std::uint64_t timeofdaynanoseconds() {
  using namespace std::chrono;
  const auto sinceepoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch());
  return static_cast<std::uint64_t>(sinceepoch.count() % duration_cast<nanoseconds>(days(1)).count());
}

}  // namespace

std::uint32_t clockrandom::next() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
  const auto shifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
  const auto rotation = static_cast<unsigned>(old >> 59);
  return (shifted >> rotation) | (shifted << ((32 - rotation) & 31));
}

void clockrandom::reseed() {
  // The generator's own output keeps two re-seeds within one clock tick apart.
  const std::uint64_t own = (std::uint64_t{next()} << 32) | next();
  state_ = timeofdaynanoseconds() ^ own;
  next();
}

float clockrandom::draw() { return drawfrombits(next()); }

}  // namespace cashvale
