// Where a side window opens: clear of the board's columns and inside the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace cashvale::ui {

// The board as the screen shows it, in screen pixels.
struct boardonscreen {
  QRect columns;  // the headers and columns, from "Symbol" to "Buy"
  QRect layout;   // the columns and the status panel with the next-day picture
};

// The top left of a window frame of that size: right of the status panel when
// it fits there, else right of the columns over the teal status area, else
// below them, else left of them; never off the screen's available area. Only a
// screen too small for any of these leaves the window over the columns.
QPoint besideboard(const boardonscreen& board, QSize frame, const QRect& screen);

}  // namespace cashvale::ui
