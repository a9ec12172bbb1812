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

chartseries priceseries(const pricehistory& history, int row) {
  chartseries series;
  series.size = history.size();
  series.value = [&history, i = row - 1](std::size_t day) { return history.at(day).prices[i]; };
  series.daynumber = [&history](std::size_t day) { return history.daynumber(day); };
  series.valuename = QCoreApplication::translate("cashvale::ui::pricechart", "Price");
  for (std::size_t day = 0; day < history.size(); ++day)
    if (history.at(day).split(row)) series.marks.push_back({day, QStringLiteral("3:1")});
  return series;
}

std::optional<chartlayout> laychart(const pricehistory& history, int row, const chartmeasures& measures) {
  return laychart(priceseries(history, row), measures);
}

std::optional<chartlayout> laychart(const chartseries& series, const chartmeasures& measures) {
  if (series.size == 0) return std::nullopt;
  const std::size_t days = series.size;
  const qreal lineheight = measures.lineheight;
  chartlayout chart;

  double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
  for (std::size_t day = 0; day < days; ++day) {
    const double value = series.value(day);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  chart.latest = series.value(days - 1);

  // The value axis: whole steps with room between their labels.
  chart.top = lineheight + chartgaps.topgap;
  chart.bottom = measures.height - 2 * lineheight - chartgaps.bottomroom;
  chart.pricestep =
      nicestep(high - low, std::max(1, int((chart.bottom - chart.top) / (lineheight * chartgaps.priceticklines))));
  chart.lowprice = std::floor(low / chart.pricestep) * chart.pricestep;
  chart.highprice = std::ceil(high / chart.pricestep) * chart.pricestep;
  if (chart.highprice == chart.lowprice) chart.highprice += chart.pricestep;
  qreal labelwidth = measures.textwidth(series.valuename);
  for (double price = chart.lowprice; price <= chart.highprice; price += chart.pricestep)
    labelwidth = std::max(labelwidth, measures.textwidth(plain(price)));
  chart.right = measures.width - measures.boldtextwidth(plain(chart.latest)) - chartgaps.latestroom;
  chart.left = chartgaps.leftmargin + labelwidth + chartgaps.labelgap;
  if (chart.right - chart.left < 10 || chart.bottom - chart.top < 10) return std::nullopt;

  // The day axis: a single day sits in the middle.
  chart.firstday = double(series.daynumber(0));
  chart.lastday = double(series.daynumber(days - 1));
  chart.lowday = days == 1 ? chart.firstday - 1 : chart.firstday;
  chart.highday = days == 1 ? chart.lastday + 1 : chart.lastday;
  chart.daylabelwidth = measures.textwidth(plain(chart.lastday)) + chartgaps.daylabelroom;
  chart.daystep =
      nicestep(chart.lastday - chart.firstday, std::max(1, int((chart.right - chart.left) / chart.daylabelwidth)));

  // A line on each marked day; flags that would overlap the last one shown are left out.
  const pixelgrid pixels(measures.pixelratio);
  qreal lastflag = 0, lastwidth = 0;
  bool anyflag = false;
  for (const chartseries::mark& mark : series.marks) {
    if (mark.index >= days) continue;
    const qreal x = pixels.snap(chart.x(double(series.daynumber(mark.index))));
    const qreal width = measures.textwidth(mark.flag) + chartgaps.flagroom;
    // Both flags stand centred on their lines.
    const bool flagged = !anyflag || x - lastflag >= (lastwidth + width) / 2;
    if (flagged) {
      lastflag = x;
      lastwidth = width;
      anyflag = true;
    }
    chart.marks.push_back({x, flagged, mark.flag});
  }
  return chart;
}

}  // namespace cashvale::ui
