// What the chart windows share: their table's look and their colours.
#pragma once

#include <QColor>
#include <QFont>

class QTableView;
class QWidget;

namespace cashvale::ui {

// Teal behind white text, as the board.
void paintchartwindow(QWidget* window);

// A read-only table of days, a whole row chosen at once, in the chart's navy with
// rows of alternating shades and the columns sharing the width.
void stylecharttable(QTableView* table);

}  // namespace cashvale::ui
