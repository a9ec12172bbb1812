// Where the keys are: a frame that shows on the board's own colours.
#pragma once

class QColor;
class QPainter;
class QRect;
class QWidget;

namespace cashvale::ui {

// The frame's width and its contrasting inner edge, in logical pixels: plain at
// a glance, and as plain at any pixel ratio.
constexpr int focusframewidth = 2;
constexpr int focusedgewidth = 1;

// True while the widget has the focus once the keyboard has moved the focus in
// its window (Tab, Shift+Tab, a shortcut), as for the desktop's own focus
// frames: a player who only clicks sees none.
bool showsfocus(const QWidget* widget);

// A solid frame just inside the rectangle in the colour given, with an inner
// edge in black or white, whichever stands out from it, so that it shows on
// any colour under it. The desktop style's focus frame is drawn faintly for its
// own grey and white; on navy and teal it cannot be seen.
void drawfocusframe(QPainter& painter, const QRect& rect, const QColor& colour);

// The edge drawn inside a frame of that colour.
QColor focusedgecolour(const QColor& colour);

}  // namespace cashvale::ui
