// Where the high-score window opens, in twips, and how it lays out its table, in pixels: the one table the
// window and its tests use.
#pragma once

#include <QMargins>

#include "ui/shared/twips.h"

namespace cashvale::ui {

struct scoreslayout {
  twips left, top;    // the window's corner on the screen, over the board where the about window opens
  QMargins margins;   // around the title, the grid and the lines under it; the window sizes itself to them
  int spacing;        // between them
  int rowpadding;     // a grid row's height beyond its face's line
  int columnpadding;  // a column's width beyond its widest text
  int shortestname;   // the least a long name is cut to, in letters M
  double titlepoints, textpoints, headerpoints, keypoints;
};

inline constexpr scoreslayout scoresplaces{
    .left = twips(1830),
    .top = twips(540),
    .margins = {12, 10, 12, 10},
    .spacing = 6,
    .rowpadding = 8,
    .columnpadding = 12,
    .shortestname = 6,
    .titlepoints = 13.5,
    .textpoints = 9.75,
    .headerpoints = 8.25,
    .keypoints = 8.25,
};

}  // namespace cashvale::ui
