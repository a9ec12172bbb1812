// What the chart windows share: their labels, their table's look and their colours.
#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QTableView;
class QWidget;

namespace cashvale::ui {

// Teal behind white text, as the board.
void paintchartwindow(QWidget* window);

// A label in this font and colour.
QLabel* makechartlabel(QWidget* parent, const QFont& font, const QColor& colour);

// A read-only table of days, a whole row chosen at once, in the chart's navy with
// rows of alternating shades and the columns sharing the width.
void stylecharttable(QTableView* table);

}  // namespace cashvale::ui
