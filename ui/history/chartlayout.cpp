// The chart's ranges and steps from the price history and the room there is.
#include "ui/history/chartlayout.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

#include "market/numbers.h"

namespace cashvale::ui {
namespace {

QString plain(double value) { return QString::fromStdString(plainform(value)); }

}  // namespace

double nicestep(double span, int most) {
  most = std::max(most, 1);
  for (double power = 1;; power *= 10)
    for (double factor : {1.0, 2.0, 5.0})
      if (span / (factor * power) <= most) return factor * power;
}

pixelgrid::pixelgrid(qreal ratio) : ratio(ratio), width(std::max<qreal>(1, std::floor(ratio)) / ratio) {}

qreal pixelgrid::snap(qreal at) const { return (std::floor(at * ratio) + width * ratio / 2) / ratio; }

double chartlayout::firstdaytick() const { return std::ceil(firstday / daystep) * daystep; }

std::optional<chartlayout> laychart(const pricehistory& history, int row, const chartmeasures& measures) {
  if (history.empty()) return std::nullopt;
  const std::size_t days = history.size();
  const int i = row - 1;
  const qreal lineheight = measures.lineheight;
  chartlayout chart;

  double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
  for (std::size_t day = 0; day < days; ++day) {
    low = std::min(low, history.at(day).prices[i]);
    high = std::max(high, history.at(day).prices[i]);
  }
  chart.latest = history.latest().prices[i];

  // The price axis: whole steps with room between their labels.
  chart.top = lineheight + 8;
  chart.bottom = measures.height - 2 * lineheight - 12;
  chart.pricestep = nicestep(high - low, std::max(1, int((chart.bottom - chart.top) / (lineheight * 1.8))));
  chart.lowprice = std::floor(low / chart.pricestep) * chart.pricestep;
  chart.highprice = std::ceil(high / chart.pricestep) * chart.pricestep;
  if (chart.highprice == chart.lowprice) chart.highprice += chart.pricestep;
  qreal labelwidth = measures.textwidth(QCoreApplication::translate("cashvale::ui::pricechart", "Price"));
  for (double price = chart.lowprice; price <= chart.highprice; price += chart.pricestep)
    labelwidth = std::max(labelwidth, measures.textwidth(plain(price)));
  chart.right = measures.width - measures.boldtextwidth(plain(chart.latest)) - 24;
  chart.left = 10 + labelwidth + 8;
  if (chart.right - chart.left < 10 || chart.bottom - chart.top < 10) return std::nullopt;

  // The day axis: a single day sits in the middle.
  chart.firstday = double(history.daynumber(0));
  chart.lastday = double(history.daynumber(days - 1));
  chart.lowday = days == 1 ? chart.firstday - 1 : chart.firstday;
  chart.highday = days == 1 ? chart.lastday + 1 : chart.lastday;
  chart.daylabelwidth = measures.textwidth(plain(chart.lastday)) + 28;
  chart.daystep =
      nicestep(chart.lastday - chart.firstday, std::max(1, int((chart.right - chart.left) / chart.daylabelwidth)));

  // A mark on each split; flags that would overlap the last one shown are left out.
  const pixelgrid pixels(measures.pixelratio);
  const qreal flagwidth = measures.textwidth(QStringLiteral("3:1")) + 4;
  qreal lastflag = -flagwidth;
  for (std::size_t day = 0; day < days; ++day) {
    if (!history.at(day).split(row)) continue;
    const qreal x = pixels.snap(chart.x(double(history.daynumber(day))));
    const bool flagged = x - lastflag >= flagwidth;
    if (flagged) lastflag = x;
    chart.splits.push_back({x, flagged});
  }
  return chart;
}

}  // namespace cashvale::ui
