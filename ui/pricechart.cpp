// The chart is painted straight from the record: one pass over the kept days per paint.
#include "ui/pricechart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "market/numbers.h"
#include "market/stocktable.h"
#include "ui/boardwidgets.h"
#include "ui/fonts.h"

namespace cashvale::ui {
namespace {

const QColor gridcolour(36, 64, 168);  // faint on navy
const QColor linecolour(Qt::yellow);
const QColor splitcolour(Qt::cyan);
const QColor nowcolour(Qt::green);

QString plain(double value) { return QString::fromStdString(plainform(value)); }

// Where a price or a day lands on the chart's face.
struct chartface {
  QRectF plot;
  double lowprice, highprice;
  double lowday, highday;

  qreal x(double day) const { return plot.left() + (day - lowday) / (highday - lowday) * plot.width(); }
  qreal y(double price) const { return plot.bottom() - (price - lowprice) / (highprice - lowprice) * plot.height(); }
};

// Lines one or two whole device pixels wide, set on pixel boundaries, stay
// sharp at fractional device pixel ratios too.
struct pixelgrid {
  explicit pixelgrid(qreal ratio) : ratio(ratio), width(std::max<qreal>(1, std::floor(ratio)) / ratio) {}
  qreal snap(qreal at) const { return (std::floor(at * ratio) + width * ratio / 2) / ratio; }
  QPen pen(const QColor& colour, Qt::PenStyle style = Qt::SolidLine) const {
    QPen pen(colour, width, style, Qt::FlatCap);
    return pen;
  }
  qreal ratio, width;
};

}  // namespace

double nicestep(double span, int most) {
  most = std::max(most, 1);
  for (double power = 1;; power *= 10)
    for (double factor : {1.0, 2.0, 5.0})
      if (span / (factor * power) <= most) return factor * power;
}

QString historydescription(const pricehistory& history, int row) {
  const QString company = QString::fromLatin1(stock(row).company);
  const std::size_t days = history.size();
  if (days == 0) return company + ", no days";
  QStringList prices;
  const std::size_t listed = days <= 6 ? days : 3;
  for (std::size_t i = 0; i < listed; ++i) prices << plain(history.at(i).prices[row - 1]);
  if (listed < days) prices << QStringLiteral("\u2026");
  QString words = QStringLiteral("%1, %2 %3: %4; now %5")
                      .arg(company)
                      .arg(days)
                      .arg(days == 1 ? "day" : "days")
                      .arg(prices.join(", "))
                      .arg(plain(history.latest().prices[row - 1]));
  int splits = 0;
  std::int64_t lastsplit = 0;
  for (std::size_t i = 0; i < days; ++i)
    if (history.at(i).split(row)) {
      ++splits;
      lastsplit = history.daynumber(i);
    }
  if (splits == 1) words += QStringLiteral("; split on day %1").arg(lastsplit);
  if (splits > 1) words += QStringLiteral("; %1 splits, the last on day %2").arg(splits).arg(lastsplit);
  return words;
}

pricechart::pricechart(QWidget* parent) : QWidget(parent) {
  setObjectName("pricechart");
  setFont(sansfont(8.25));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void pricechart::showrow(const pricehistory& history, int row) {
  history_ = &history;
  row_ = row;
  setAccessibleName(QStringLiteral("Price chart"));
  setAccessibleDescription(historydescription(history, row));
  update();
}

void pricechart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), navy);
  if (!history_ || history_->empty()) return;
  const pricehistory& history = *history_;
  const std::size_t days = history.size();
  const int i = row_ - 1;
  const pixelgrid pixels(devicePixelRatioF());
  const QFontMetricsF metrics(font());
  const qreal lineheight = metrics.height();

  double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
  for (std::size_t day = 0; day < days; ++day) {
    low = std::min(low, history.at(day).prices[i]);
    high = std::max(high, history.at(day).prices[i]);
  }
  const double latest = history.latest().prices[i];

  // The price axis: whole steps with room between their labels.
  chartface face;
  const qreal top = lineheight + 8, bottom = height() - 2 * lineheight - 12;
  const double pricestep = nicestep(high - low, std::max(1, int((bottom - top) / (lineheight * 1.8))));
  face.lowprice = std::floor(low / pricestep) * pricestep;
  face.highprice = std::ceil(high / pricestep) * pricestep;
  if (face.highprice == face.lowprice) face.highprice += pricestep;
  qreal labelwidth = metrics.horizontalAdvance(QStringLiteral("Price"));
  for (double price = face.lowprice; price <= face.highprice; price += pricestep)
    labelwidth = std::max(labelwidth, metrics.horizontalAdvance(plain(price)));
  const QString nowtext = plain(latest);
  QFont bold = font();
  bold.setBold(true);
  const qreal right = width() - QFontMetricsF(bold).horizontalAdvance(nowtext) - 24, left = 10 + labelwidth + 8;
  face.plot = QRectF(QPointF(left, top), QPointF(right, bottom));
  if (face.plot.width() < 10 || face.plot.height() < 10) return;

  // The day axis: a single day sits in the middle.
  const double firstday = double(history.daynumber(0)), lastday = double(history.daynumber(days - 1));
  face.lowday = days == 1 ? firstday - 1 : firstday;
  face.highday = days == 1 ? lastday + 1 : lastday;
  const qreal daylabelwidth = metrics.horizontalAdvance(plain(lastday)) + 28;
  const double daystep = nicestep(lastday - firstday, std::max(1, int(face.plot.width() / daylabelwidth)));

  painter.setFont(font());
  for (double price = face.lowprice; price <= face.highprice; price += pricestep) {
    const qreal y = pixels.snap(face.y(price));
    painter.setPen(pixels.pen(gridcolour));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, y - lineheight / 2, left - 8, lineheight), Qt::AlignRight | Qt::AlignVCenter,
                     plain(price));
  }
  for (double day = std::ceil(firstday / daystep) * daystep; day <= lastday; day += daystep) {
    const qreal x = pixels.snap(face.x(day));
    painter.setPen(pixels.pen(gridcolour));
    painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    painter.setPen(pixels.pen(Qt::white));
    painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + 4));
    painter.drawText(QRectF(x - daylabelwidth / 2, bottom + 5, daylabelwidth, lineheight), Qt::AlignCenter, plain(day));
  }
  painter.setPen(Qt::white);
  painter.drawText(QRectF(0, 2, left - 8, lineheight), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Price"));
  painter.drawText(QRectF(left, bottom + 6 + lineheight, right - left, lineheight), Qt::AlignCenter,
                   QStringLiteral("Day"));
  painter.setPen(pixels.pen(Qt::white));
  const qreal axisx = pixels.snap(left), axisy = pixels.snap(bottom);
  painter.drawLine(QPointF(axisx, top), QPointF(axisx, axisy));
  painter.drawLine(QPointF(axisx, axisy), QPointF(right, axisy));

  // A dashed line and a "3:1" flag on each split; flags that would overlap are left out.
  const QString splittext = QStringLiteral("3:1");
  const qreal flagwidth = metrics.horizontalAdvance(splittext) + 4;
  qreal lastflag = -flagwidth;
  for (std::size_t day = 0; day < days; ++day) {
    if (!history.at(day).split(row_)) continue;
    const qreal x = pixels.snap(face.x(double(history.daynumber(day))));
    painter.setPen(pixels.pen(splitcolour, Qt::DashLine));
    painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    if (x - lastflag < flagwidth) continue;
    painter.setPen(splitcolour);
    painter.drawText(QRectF(x - flagwidth / 2, 2, flagwidth, lineheight), Qt::AlignCenter, splittext);
    lastflag = x;
  }

  // Separate segments with flat ends: a joined stroke of a long record costs
  // the painter many times as much, and at this width the joins look the same.
  painter.setRenderHint(QPainter::Antialiasing);
  std::vector<QLineF> segments;
  segments.reserve(days);
  QPointF from(face.x(firstday), face.y(history.at(0).prices[i]));
  for (std::size_t day = 1; day < days; ++day) {
    const QPointF to(face.x(double(history.daynumber(day))), face.y(history.at(day).prices[i]));
    segments.emplace_back(from, to);
    from = to;
  }
  painter.setPen(QPen(linecolour, 2, Qt::SolidLine, Qt::FlatCap));
  painter.drawLines(segments.data(), int(segments.size()));

  // The latest price, labelled at the line's end.
  const QPointF end(face.x(lastday), face.y(latest));
  painter.setPen(Qt::NoPen);
  painter.setBrush(nowcolour);
  painter.drawEllipse(end, 3.5, 3.5);
  painter.setPen(nowcolour);
  painter.setFont(bold);
  const qreal labeltop = std::clamp(end.y() - lineheight / 2, qreal(0), height() - lineheight);
  painter.drawText(QRectF(end.x() + 7, labeltop, width() - end.x() - 7, lineheight), Qt::AlignLeft | Qt::AlignVCenter,
                   nowtext);
}

}  // namespace cashvale::ui
