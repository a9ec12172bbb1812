// Sector factors and the status displays of the game state.
#include "market/gamestate.h"

#include <cassert>

#include "market/numbers.h"

namespace cashvale {

namespace {
// One lookup for both the const and the non-const accessor.
template <class Factors>
auto& factorofgroup(Factors& factors, int group) {
  switch (group) {
    case 1:
      return factors.group1;
    case 2:
      return factors.group2;
    case 3:
      return factors.group3;
    default:
      assert(group == 4);
      return factors.group4;
  }
}
}  // namespace

std::optional<float>& sectorfactors::ofgroup(int group) { return factorofgroup(*this, group); }

float sectorfactors::valueofgroup(int group) const { return factorofgroup(*this, group).value_or(0.0f); }

namespace {
std::string displayof(const std::optional<double>& value) { return value ? plainform(*value) : std::string(); }
}  // namespace

std::string cashdisplay(const gamestate& state) { return displayof(state.cash); }
std::string stockvaluedisplay(const gamestate& state) { return displayof(state.stockvalue); }
std::string daysleftdisplay(const gamestate& state) { return plainform(state.daysleft); }

}  // namespace cashvale
