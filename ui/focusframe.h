// Where the keys are: a frame that shows on the board's own colours.
#pragma once

class QColor;
class QPainter;
class QRect;
class QWidget;

namespace cashvale::ui {

// True while the widget has the focus once the keyboard has moved the focus in
// its window (Tab, Shift+Tab, a shortcut), as for the desktop's own focus
// frames: a player who only clicks sees none.
bool showsfocus(const QWidget* widget);

// A dotted line one pixel wide just inside the rectangle. The desktop style's
// focus frame is drawn faintly for its own grey and white; on navy and teal it
// cannot be seen.
void drawfocusframe(QPainter& painter, const QRect& rect, const QColor& colour);

}  // namespace cashvale::ui
