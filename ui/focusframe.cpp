#include "ui/focusframe.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QWidget>

namespace cashvale::ui {

bool showsfocus(const QWidget* widget) {
  return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void drawfocusframe(QPainter& painter, const QRect& rect, const QColor& colour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen dots(colour, 0);         // width 0: one pixel at any scale
  dots.setDashPattern({1, 1});  // every other pixel
  painter.setPen(dots);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

}  // namespace cashvale::ui
