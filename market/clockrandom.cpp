// Clock seeding and exact single-precision draws.
#include "market/clockrandom.h"

#include <chrono>
#include <cstdint>

namespace cashvale {

static_assert(std::ranlux24_base::max() == (1u << 24) - 1, "draws need exactly 24 bits");

namespace {

// Nanoseconds since midnight, as the clock gives it.
std::uint64_t timeofdaynanoseconds() {
  using namespace std::chrono;
  const auto sinceepoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch());
  return static_cast<std::uint64_t>(sinceepoch.count() % duration_cast<nanoseconds>(days(1)).count());
}

}  // namespace

void clockrandom::reseed() {
  const std::uint64_t now = timeofdaynanoseconds();
  const auto mixed = static_cast<std::uint32_t>(now ^ (now >> 32)) ^ (static_cast<std::uint32_t>(generator_()) << 8);
  generator_.seed(mixed);
}

float clockrandom::draw() { return static_cast<float>(generator_()) * 0x1p-24f; }

}  // namespace cashvale
