// Keeping a window whole on the screen's available area, whatever the screen's size and pixel ratio.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace cashvale::ui {

// The frame a window manager adds around a window's inside: the real one once the window has
// been framed, else a usual title bar and border, so that a window shown for the first time fits.
QMargins frameallowance(const QWidget* window);

// The largest inside whose frame fits the area.
QSize roominside(const QRect& area, const QMargins& frame);

// The inside's top left that puts the frame as near the wanted place as the area allows, wholly
// in the area where it is small enough, else with its top left corner in the area.
QPoint placeinside(QPoint wanted, QSize inside, const QMargins& frame, const QRect& area);

// From now on, each time the window is shown or the window manager moves or frames it, it is
// made no larger than the screen's available area and moved wholly into it. A window of a
// fixed size larger than the area keeps its size, with its title bar on the screen.
void keeponscreen(QWidget* window);

// The same, only where no window manager frames the window: one that does places it itself
// (the board, maximised, or back at its own place).
void keeponscreenunmanaged(QWidget* window);

}  // namespace cashvale::ui
