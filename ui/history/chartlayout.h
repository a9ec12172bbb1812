// Where the price chart puts its axes, ticks and split marks: plain data worked out before any painting.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

#include "market/pricehistory.h"

namespace cashvale::ui {

// The step between axis ticks: 1, 2 or 5 times a power of ten, never below 1,
// and the smallest such step that puts at most `most` steps across span.
double nicestep(double span, int most);

// Lines one or two whole device pixels wide, set on pixel boundaries, stay
// sharp at fractional device pixel ratios too.
struct pixelgrid {
  explicit pixelgrid(qreal ratio);
  qreal snap(qreal at) const;
  qreal ratio, width;
};

// What the layout needs to know of the widget and its fonts.
struct chartmeasures {
  qreal width = 0, height = 0;
  qreal lineheight = 0;
  qreal pixelratio = 1;
  std::function<qreal(const QString&)> textwidth;      // in the chart's font
  std::function<qreal(const QString&)> boldtextwidth;  // in its bold form, for the latest price
};

struct chartlayout {
  // The plot's edges; the axes run along its left and bottom.
  qreal left = 0, top = 0, right = 0, bottom = 0;
  // The price axis runs from lowprice to highprice in steps of pricestep, one tick each.
  double lowprice = 0, highprice = 0, pricestep = 1;
  // The history's first and last days, the day axis's ends and the step of its ticks.
  double firstday = 0, lastday = 0, lowday = 0, highday = 0, daystep = 1;
  qreal daylabelwidth = 0;
  double latest = 0;  // the latest price, labelled at the line's end
  struct splitmark {
    qreal x;       // snapped to the pixel grid
    bool flagged;  // shows its "3:1" flag: not too close to the last flag shown
  };
  std::vector<splitmark> splits;

  qreal x(double day) const { return left + (day - lowday) / (highday - lowday) * (right - left); }
  qreal y(double price) const { return bottom - (price - lowprice) / (highprice - lowprice) * (bottom - top); }
  // The first day tick: the first multiple of the step in the history.
  double firstdaytick() const;
};

// The layout of a row's history; none for an empty history or a plot too small to draw.
std::optional<chartlayout> laychart(const pricehistory& history, int row, const chartmeasures& measures);

}  // namespace cashvale::ui
