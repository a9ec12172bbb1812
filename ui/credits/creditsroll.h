// The credits roll as plain data: where each line stands, in twips, and how a tick moves it.
#pragma once

#include <array>

#include "market/tunes.h"

namespace cashvale::ui {

// A label's place in twips, measured from the top left of the window's client area.
struct twipsbox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool visible = false;
};

// How far the current line falls at each tick, and where the roll hands over and ends.
constexpr int creditsdrop = 35;
constexpr int creditshandover = 6500;
constexpr int creditsend = 2200;

// The roll's state; a default-made one is the state the window opens with.
struct creditsroll {
  // Lines 0 to 4 are the credits, line 5 is "THE END".
  std::array<twipsbox, 6> lines = {{
      {2520, -720, 4575, 1215, true},
      {2520, -720, 4575, 1215, false},
      {2400, -720, 4815, 1215, false},
      {2520, -720, 4575, 1215, false},
      {2040, -720, 5535, 1215, false},
      {1320, -1080, 7455, 1815, false},
  }};
  twipsbox thankyou = {2640, 3600, 4335, 1095, false};  // the thank-you line
  bool ticking = true;
};

// One tick of the roll: asks for the victory tune, drops the highest visible line
// among 1 to 5 (line 0 when none is), then either ends the roll once "THE END"
// stands low enough or hands over to the next line once the current one has
// left the screen. A disabled timer does not tick, so this then does nothing.
void tick(creditsroll& roll, tunes& music);

}  // namespace cashvale::ui
