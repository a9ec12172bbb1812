// The chart paints what its layout worked out, straight from the history: one pass over the kept days per paint.
#include "ui/history/pricechart.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "market/numbers.h"
#include "market/stocktable.h"
#include "ui/desktop/fonts.h"
#include "ui/history/chartlayout.h"
#include "ui/shared/boardwidgets.h"

namespace cashvale::ui {
namespace {

const QColor gridcolour(36, 64, 168);  // faint on navy
const QColor linecolour(Qt::yellow);
const QColor splitcolour(Qt::cyan);
const QColor nowcolour(Qt::green);

QString plain(double value) { return QString::fromStdString(plainform(value)); }

QPen pixelpen(const pixelgrid& pixels, const QColor& colour, Qt::PenStyle style = Qt::SolidLine) {
  return QPen(colour, pixels.width, style, Qt::FlatCap);
}

}  // namespace

QString historydescription(const pricehistory& history, int row) {
  const QString company = QString::fromLatin1(stock(row).company);
  const std::size_t days = history.size();
  if (days == 0) return QCoreApplication::translate("cashvale::ui::pricechart", "%1, no days").arg(company);
  QStringList prices;
  const std::size_t listed = days <= 6 ? days : 3;
  for (std::size_t i = 0; i < listed; ++i) prices << plain(history.at(i).prices[row - 1]);
  if (listed < days) prices << QStringLiteral("\u2026");
  QString words = QCoreApplication::translate("cashvale::ui::pricechart", "%1, %2 %3: %4; now %5")
                      .arg(company)
                      .arg(days)
                      .arg(days == 1 ? QCoreApplication::translate("cashvale::ui::pricechart", "day")
                                     : QCoreApplication::translate("cashvale::ui::pricechart", "days"))
                      .arg(prices.join(", "))
                      .arg(plain(history.latest().prices[row - 1]));
  int splits = 0;
  std::int64_t lastsplit = 0;
  for (std::size_t i = 0; i < days; ++i)
    if (history.at(i).split(row)) {
      ++splits;
      lastsplit = history.daynumber(i);
    }
  if (splits == 1) words += QCoreApplication::translate("cashvale::ui::pricechart", "; split on day %1").arg(lastsplit);
  if (splits > 1)
    words += QCoreApplication::translate("cashvale::ui::pricechart", "; %1 splits, the last on day %2")
                 .arg(splits)
                 .arg(lastsplit);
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
  setAccessibleName(tr("Price chart"));
  setAccessibleDescription(historydescription(history, row));
  update();
}

void pricechart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), navy);
  if (!history_) return;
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
  const std::optional<chartlayout> laid = laychart(*history_, row_, measures);
  if (!laid) return;
  const chartlayout& chart = *laid;
  const pricehistory& history = *history_;
  const std::size_t days = history.size();
  const int i = row_ - 1;
  const pixelgrid pixels(measures.pixelratio);
  const qreal lineheight = measures.lineheight;
  const qreal left = chart.left, right = chart.right, top = chart.top, bottom = chart.bottom;

  painter.setFont(font());
  for (double price = chart.lowprice; price <= chart.highprice; price += chart.pricestep) {
    const qreal y = pixels.snap(chart.y(price));
    painter.setPen(pixelpen(pixels, gridcolour));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, y - lineheight / 2, left - 8, lineheight), Qt::AlignRight | Qt::AlignVCenter,
                     plain(price));
  }
  for (double day = chart.firstdaytick(); day <= chart.lastday; day += chart.daystep) {
    const qreal x = pixels.snap(chart.x(day));
    painter.setPen(pixelpen(pixels, gridcolour));
    painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    painter.setPen(pixelpen(pixels, Qt::white));
    painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + 4));
    painter.drawText(QRectF(x - chart.daylabelwidth / 2, bottom + 5, chart.daylabelwidth, lineheight), Qt::AlignCenter,
                     plain(day));
  }
  painter.setPen(Qt::white);
  painter.drawText(QRectF(0, 2, left - 8, lineheight), Qt::AlignRight | Qt::AlignVCenter, tr("Price"));
  painter.drawText(QRectF(left, bottom + 6 + lineheight, right - left, lineheight), Qt::AlignCenter, tr("Day"));
  painter.setPen(pixelpen(pixels, Qt::white));
  const qreal axisx = pixels.snap(left), axisy = pixels.snap(bottom);
  painter.drawLine(QPointF(axisx, top), QPointF(axisx, axisy));
  painter.drawLine(QPointF(axisx, axisy), QPointF(right, axisy));

  // A dashed line on each split, and its "3:1" flag where the layout shows one.
  const QString splittext = QStringLiteral("3:1");
  const qreal flagwidth = metrics.horizontalAdvance(splittext) + 4;
  for (const chartlayout::splitmark& mark : chart.splits) {
    painter.setPen(pixelpen(pixels, splitcolour, Qt::DashLine));
    painter.drawLine(QPointF(mark.x, top), QPointF(mark.x, bottom));
    if (!mark.flagged) continue;
    painter.setPen(splitcolour);
    painter.drawText(QRectF(mark.x - flagwidth / 2, 2, flagwidth, lineheight), Qt::AlignCenter, splittext);
  }

  // Separate segments with flat ends: a joined stroke of a long history costs
  // the painter many times as much, and at this width the joins look the same.
  painter.setRenderHint(QPainter::Antialiasing);
  std::vector<QLineF> segments;
  segments.reserve(days);
  QPointF from(chart.x(chart.firstday), chart.y(history.at(0).prices[i]));
  for (std::size_t day = 1; day < days; ++day) {
    const QPointF to(chart.x(double(history.daynumber(day))), chart.y(history.at(day).prices[i]));
    segments.emplace_back(from, to);
    from = to;
  }
  painter.setPen(QPen(linecolour, 2, Qt::SolidLine, Qt::FlatCap));
  painter.drawLines(segments.data(), int(segments.size()));

  // The latest price, labelled at the line's end.
  const QPointF end(chart.x(chart.lastday), chart.y(chart.latest));
  painter.setPen(Qt::NoPen);
  painter.setBrush(nowcolour);
  painter.drawEllipse(end, 3.5, 3.5);
  painter.setPen(nowcolour);
  painter.setFont(bold);
  const qreal labeltop = std::clamp(end.y() - lineheight / 2, qreal(0), height() - lineheight);
  painter.drawText(QRectF(end.x() + 7, labeltop, width() - end.x() - 7, lineheight), Qt::AlignLeft | Qt::AlignVCenter,
                   plain(chart.latest));
}

}  // namespace cashvale::ui
