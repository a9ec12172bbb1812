// Where How to Play opens, in twips: over the board's left columns, clear of the high-score window's corner.
#pragma once

#include "ui/shared/twips.h"

namespace cashvale::ui {

struct howtolayout {
  twips left, top;  // the window's corner on the screen
  twips width;      // the text's width; the window is as high as the screen leaves room for, at most its text
  twips tallest;    // the window's inside at most, where the screen is taller
};

inline constexpr howtolayout howtoplaces{
    .left = twips(600), .top = twips(360), .width = twips(6600), .tallest = twips(8400)};

}  // namespace cashvale::ui
