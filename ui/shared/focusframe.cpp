// The focus frame: two rings of filled rectangles, so no pen width or dash depends on the scale.
#include "ui/shared/focusframe.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QWidget>

namespace cashvale::ui {
namespace {

void fillring(QPainter& painter, const QRect& outer, int width, const QColor& colour) {
  painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
  painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), colour);
  painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), colour);
  painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), colour);
}

}  // namespace

bool showsfocus(const QWidget* widget) {
  return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

QColor focusedgecolour(const QColor& colour) { return colour.lightnessF() > 0.5 ? Qt::black : Qt::white; }

void drawfocusframe(QPainter& painter, const QRect& rect, const QColor& colour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  fillring(painter, rect, focusframewidth, colour);
  const int inset = focusframewidth;
  fillring(painter, rect.adjusted(inset, inset, -inset, -inset), focusedgewidth, focusedgecolour(colour));
  painter.restore();
}

}  // namespace cashvale::ui
