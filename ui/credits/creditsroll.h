// The credits roll as plain data: where each line stands, in twips, and how a tick moves it.
#pragma once

#include <array>

#include "market/tunes.h"
#include "ui/shared/twips.h"

namespace cashvale::ui {

// A label of the roll: its place, measured from the top left of the window's client area, and whether it shows.
struct rollline {
  twipsplace place;
  bool visible = false;
};

// How far the current line falls at each tick, and where the roll hands over and ends.
constexpr twips creditsdrop{35};
constexpr twips creditshandover{6500};
constexpr twips creditsend{2200};

// The roll's state; a default-made one is the state the window opens with.
struct creditsroll {
  // Lines 0 to 4 are the credits, line 5 is "THE END".
  std::array<rollline, 6> lines = {{
      {.place = {2520, -720, 4575, 1215}, .visible = true},
      {.place = {2520, -720, 4575, 1215}, .visible = false},
      {.place = {2400, -720, 4815, 1215}, .visible = false},
      {.place = {2520, -720, 4575, 1215}, .visible = false},
      {.place = {2040, -720, 5535, 1215}, .visible = false},
      {.place = {1320, -1080, 7455, 1815}, .visible = false},
  }};
  rollline thankyou = {.place = {2640, 3600, 4335, 1095}, .visible = false};  // the thank-you line
  bool ticking = true;
};

// One tick of the roll: asks for the victory tune, drops the highest visible line
// among 1 to 5 (line 0 when none is), then either ends the roll once "THE END"
// stands low enough or hands over to the next line once the current one has
// left the screen. A disabled timer does not tick, so this then does nothing.
void tick(creditsroll& roll, tunes& music);

}  // namespace cashvale::ui
