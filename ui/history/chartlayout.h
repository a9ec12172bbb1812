// Where a chart of the days puts its axes, ticks and marks: plain data worked out before any painting.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>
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

// The chart's margins, gaps and marks, in pixels: where the layout leaves room, the painting draws.
struct chartspacing {
  qreal leftmargin;      // before the widest price label
  qreal labelgap;        // between the price labels and the price axis
  qreal captiontop;      // the "Price" caption's and the split flags' top
  qreal topgap;          // between the caption's line and the plot
  qreal bottomroom;      // below the plot beside the lines of day labels and the "Day" caption
  qreal ticklength;      // of a day tick below the day axis
  qreal daylabelgap;     // between the day axis and its labels
  qreal daycaptiongap;   // between the day axis and the line of labels above the "Day" caption
  qreal daylabelroom;    // beside the widest day label, between two labels
  qreal priceticklines;  // the least distance between two price ticks, in lines
  qreal flagroom;        // beside a split flag's "3:1"
  qreal latestroom;      // right of the plot beside the latest price's label
  qreal latestgap;       // between the line's end and the latest price's label
  qreal latestradius;    // of the dot on the line's end
  qreal linewidth;       // of the price line
};

inline constexpr chartspacing chartgaps{
    .leftmargin = 10,
    .labelgap = 8,
    .captiontop = 2,
    .topgap = 8,
    .bottomroom = 12,
    .ticklength = 4,
    .daylabelgap = 5,
    .daycaptiongap = 6,
    .daylabelroom = 28,
    .priceticklines = 1.8,
    .flagroom = 4,
    .latestroom = 24,
    .latestgap = 7,
    .latestradius = 3.5,
    .linewidth = 2,
};

// What the layout needs to know of the widget and its fonts.
struct chartmeasures {
  qreal width = 0, height = 0;
  qreal lineheight = 0;
  qreal pixelratio = 1;
  std::function<qreal(const QString&)> textwidth;      // in the chart's font
  std::function<qreal(const QString&)> boldtextwidth;  // in its bold form, for the latest price
};

// One line to chart: a value at the start of each of a run of days, and the days marked on it
// (a stock's splits, the objectives reached). The functions read the history as it is when asked.
struct chartseries {
  std::size_t size = 0;
  std::function<double(std::size_t)> value;            // the i-th kept day's, 0 for the oldest
  std::function<std::int64_t(std::size_t)> daynumber;  // the i-th kept day's number
  QString valuename;                                   // over the value axis
  struct mark {
    std::size_t index;  // the kept day it stands on
    QString flag;       // the text over it
  };
  std::vector<mark> marks;  // in order of their days
};

// Row's prices and splits.
chartseries priceseries(const pricehistory& history, int row);

struct chartlayout {
  // The plot's edges; the axes run along its left and bottom.
  qreal left = 0, top = 0, right = 0, bottom = 0;
  // The value axis (a price, the worth) runs from lowprice to highprice in steps of pricestep, one tick each.
  double lowprice = 0, highprice = 0, pricestep = 1;
  // The history's first and last days, the day axis's ends and the step of its ticks.
  double firstday = 0, lastday = 0, lowday = 0, highday = 0, daystep = 1;
  qreal daylabelwidth = 0;
  double latest = 0;  // the latest value, labelled at the line's end
  struct daymark {
    qreal x;       // snapped to the pixel grid
    bool flagged;  // shows its flag: not too close to the last flag shown
    QString flag;
  };
  std::vector<daymark> marks;

  qreal x(double day) const { return left + (day - lowday) / (highday - lowday) * (right - left); }
  qreal y(double price) const { return bottom - (price - lowprice) / (highprice - lowprice) * (bottom - top); }
  // The first day tick: the first multiple of the step in the history.
  double firstdaytick() const;
};

// The layout of a series; none for an empty one or a plot too small to draw.
std::optional<chartlayout> laychart(const chartseries& series, const chartmeasures& measures);
// The layout of a row's price history.
std::optional<chartlayout> laychart(const pricehistory& history, int row, const chartmeasures& measures);

}  // namespace cashvale::ui
