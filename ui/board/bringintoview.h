// Scrolling a board larger than its window to what the keys reach.
#pragma once

#include <QRect>

class QWidget;

namespace cashvale::ui {

// Scrolls the board this widget stands on so that this part of the widget is in view.
void bringintoview(QWidget* widget, const QRect& area);

}  // namespace cashvale::ui
