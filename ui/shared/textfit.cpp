// Narrower first, keeping the height a layout of rows depends on; then smaller.
#include "ui/shared/textfit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

namespace cashvale::ui {

namespace {

constexpr int narrowestpercent = 70;
constexpr int stretchstep = 5;
constexpr double smallestpoints = 5;
constexpr double pointstep = 0.25;

// A label's text as the lines it may not break: its words when it wraps.
QStringList unbreakable(const QLabel& label) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  return label.wordWrap() ? label.text().split(blanks, Qt::SkipEmptyParts) : label.text().split(QLatin1Char('\n'));
}

}  // namespace

bool linesfit(const QFont& font, const QStringList& lines, int width) {
  const QFontMetrics metrics(font);
  for (const QString& line : lines)
    if (metrics.horizontalAdvance(line) > width) return false;
  return true;
}

QFont fittedfont(const QFont& font, const std::function<bool(const QFont&)>& fits, bool smaller) {
  if (fits(font)) return font;
  QFont tried = font;
  for (int stretch = 100 - stretchstep; stretch >= narrowestpercent; stretch -= stretchstep) {
    tried.setStretch(stretch);
    if (fits(tried)) return tried;
  }
  if (!smaller || font.pointSizeF() <= 0) return tried;
  for (double points = font.pointSizeF() - pointstep; points >= smallestpoints; points -= pointstep) {
    tried.setPointSizeF(points);
    if (fits(tried)) return tried;
  }
  return tried;
}

void fitlabel(QLabel* label, int width) {
  if (width <= 0) width = label->contentsRect().width();
  const QStringList lines = unbreakable(*label);
  // One line may be taller than its box, as the game's own faces are: it is drawn
  // centred and its letters still show. Wrapped lines must all fit.
  const int height = label->contentsRect().height();
  const bool wraps = label->wordWrap();
  const QString text = label->text();
  label->setFont(fittedfont(label->font(), [&](const QFont& font) {
    if (!linesfit(font, lines, width)) return false;
    if (!wraps) return true;
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 1 << 16), Qt::TextWordWrap, text).height() <= height;
  }));
}

void fitcolumn(QPlainTextEdit* column) {
  QStringList lines;
  for (QTextBlock block = column->document()->begin(); block.isValid(); block = block.next()) lines << block.text();
  const int margins = 2 * static_cast<int>(column->document()->documentMargin());
  // The viewport fills the frame's inside: the columns show no scroll bars.
  const int width = column->contentsRect().width() - margins;
  const auto fits = [&](const QFont& font) { return linesfit(font, lines, width); };
  column->setFont(fittedfont(column->font(), fits, false));
}

}  // namespace cashvale::ui
