// Where the high-score window opens, in twips: over the board, where the about window opens.
#pragma once

#include "ui/shared/twips.h"

namespace cashvale::ui {

struct scoreslayout {
  twips left, top;  // the window's corner on the screen; it sizes itself to its table
};

inline constexpr scoreslayout scoresplaces{.left = twips(1830), .top = twips(540)};

}  // namespace cashvale::ui
