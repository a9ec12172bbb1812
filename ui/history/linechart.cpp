// The chart paints what its layout worked out, straight from the history: one pass over the kept days per paint.
#include "ui/history/linechart.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "market/numbers.h"
#include "ui/desktop/fonts.h"
#include "ui/history/historylayout.h"
#include "ui/shared/boardcolours.h"

namespace cashvale::ui {
namespace {

const QColor gridcolour(36, 64, 168);  // faint on navy
const QColor linecolour(Qt::yellow);
const QColor nowcolour(Qt::green);

QString plain(double value) { return QString::fromStdString(plainform(value)); }

QPen pixelpen(const pixelgrid& pixels, const QColor& colour, Qt::PenStyle style = Qt::SolidLine) {
  return QPen(colour, pixels.width, style, Qt::FlatCap);
}

}  // namespace

linechart::linechart(QWidget* parent) : QWidget(parent) {
  setFont(sansfont(historyplaces.textpoints));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void linechart::showseries(chartseries series, const QColor& markcolour) {
  series_ = std::move(series);
  markcolour_ = markcolour;
  update();
}

QSize linechart::sizeHint() const { return historyplaces.chart; }

QSize linechart::minimumSizeHint() const { return historyplaces.leastchart; }

void linechart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), navy);
  if (series_.size == 0) return;
  const QFontMetricsF metrics(font());
  QFont bold = font();
  bold.setBold(true);
  const QFontMetricsF boldmetrics(bold);
  const chartmeasures measures{qreal(width()),
                               qreal(height()),
                               metrics.height(),
                               devicePixelRatioF(),
                               [&](const QString& text) { return metrics.horizontalAdvance(text); },
                               [&](const QString& text) { return boldmetrics.horizontalAdvance(text); }};
  const std::optional<chartlayout> laid = laychart(series_, measures);
  if (!laid) return;
  const chartlayout& chart = *laid;
  const chartseries& series = series_;
  const std::size_t days = series.size;
  const pixelgrid pixels(measures.pixelratio);
  const qreal lineheight = measures.lineheight;
  const qreal left = chart.left, right = chart.right, top = chart.top, bottom = chart.bottom;

  painter.setFont(font());
  for (double price = chart.lowprice; price <= chart.highprice; price += chart.pricestep) {
    const qreal y = pixels.snap(chart.y(price));
    painter.setPen(pixelpen(pixels, gridcolour));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, y - lineheight / 2, left - chartgaps.labelgap, lineheight),
                     Qt::AlignRight | Qt::AlignVCenter, plain(price));
  }
  for (double day = chart.firstdaytick(); day <= chart.lastday; day += chart.daystep) {
    const qreal x = pixels.snap(chart.x(day));
    painter.setPen(pixelpen(pixels, gridcolour));
    painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    painter.setPen(pixelpen(pixels, Qt::white));
    painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + chartgaps.ticklength));
    painter.drawText(
        QRectF(x - chart.daylabelwidth / 2, bottom + chartgaps.daylabelgap, chart.daylabelwidth, lineheight),
        Qt::AlignCenter, plain(day));
  }
  painter.setPen(Qt::white);
  painter.drawText(QRectF(0, chartgaps.captiontop, left - chartgaps.labelgap, lineheight),
                   Qt::AlignRight | Qt::AlignVCenter, series.valuename);
  painter.drawText(QRectF(left, bottom + chartgaps.daycaptiongap + lineheight, right - left, lineheight),
                   Qt::AlignCenter, QCoreApplication::translate("cashvale::ui::pricechart", "Day"));
  painter.setPen(pixelpen(pixels, Qt::white));
  const qreal axisx = pixels.snap(left), axisy = pixels.snap(bottom);
  painter.drawLine(QPointF(axisx, top), QPointF(axisx, axisy));
  painter.drawLine(QPointF(axisx, axisy), QPointF(right, axisy));

  // A dashed line on each marked day, and its flag where the layout shows one.
  for (const chartlayout::daymark& mark : chart.marks) {
    painter.setPen(pixelpen(pixels, markcolour_, Qt::DashLine));
    painter.drawLine(QPointF(mark.x, top), QPointF(mark.x, bottom));
    if (!mark.flagged) continue;
    const qreal flagwidth = metrics.horizontalAdvance(mark.flag) + chartgaps.flagroom;
    painter.setPen(markcolour_);
    painter.drawText(QRectF(mark.x - flagwidth / 2, chartgaps.captiontop, flagwidth, lineheight), Qt::AlignCenter,
                     mark.flag);
  }

  // Separate segments with flat ends: a joined stroke of a long history costs
  // the painter many times as much, and at this width the joins look the same.
  painter.setRenderHint(QPainter::Antialiasing);
  std::vector<QLineF> segments;
  segments.reserve(days);
  QPointF from(chart.x(chart.firstday), chart.y(series.value(0)));
  for (std::size_t day = 1; day < days; ++day) {
    const QPointF to(chart.x(double(series.daynumber(day))), chart.y(series.value(day)));
    segments.emplace_back(from, to);
    from = to;
  }
  painter.setPen(QPen(linecolour, chartgaps.linewidth, Qt::SolidLine, Qt::FlatCap));
  painter.drawLines(segments.data(), int(segments.size()));

  // The latest value, labelled at the line's end.
  const QPointF end(chart.x(chart.lastday), chart.y(chart.latest));
  painter.setPen(Qt::NoPen);
  painter.setBrush(nowcolour);
  painter.drawEllipse(end, chartgaps.latestradius, chartgaps.latestradius);
  painter.setPen(nowcolour);
  painter.setFont(bold);
  const qreal labeltop = std::clamp(end.y() - lineheight / 2, qreal(0), height() - lineheight);
  painter.drawText(QRectF(end.x() + chartgaps.latestgap, labeltop, width() - end.x() - chartgaps.latestgap, lineheight),
                   Qt::AlignLeft | Qt::AlignVCenter, plain(chart.latest));
}

}  // namespace cashvale::ui
