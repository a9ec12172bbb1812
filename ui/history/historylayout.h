// The price history window's sizes, in pixels, and its faces: the one table the window, its chart and its tests use.
#pragma once

#include <QMargins>
#include <QSize>

namespace cashvale::ui {

struct historylayout {
  QSize window;      // as it first opens, before the screen bounds it
  QMargins margins;  // around the title, the chart or table and the keys' line
  int spacing;       // between them
  int rowpadding;    // a table row's height beyond its face's line
  QSize chart;       // the chart's own size, and the least it is drawn in
  QSize leastchart;
  double titlepoints, holdingpoints, textpoints, keypoints;  // the chart and the table in textpoints
};

inline constexpr historylayout historyplaces{
    .window = {620, 440},
    .margins = {12, 10, 12, 10},
    .spacing = 6,
    .rowpadding = 6,
    .chart = {560, 320},
    .leastchart = {260, 160},
    .titlepoints = 13.5,
    .holdingpoints = 9.75,
    .textpoints = 8.25,
    .keypoints = 8.25,
};

}  // namespace cashvale::ui
