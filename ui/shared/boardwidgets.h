// The pieces of the main window's board: headers, value columns, trading lists, status labels.
#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <string_view>

#include "ui/shared/twips.h"

class QFont;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace cashvale::ui {

inline const QColor teal(0, 128, 128);
inline const QColor navy(0, 0, 128);

// White text on navy, in every state of the window.
void paintnavy(QWidget* widget);

// The distance in pixels between two lines of a text column in this font; the lists' rows are as tall.
int boardlinepitch(const QFont& font);

// A column header: white, boxed, bold and centred.
QLabel* makeheader(QWidget* parent, const QString& text, const twipsplace& place);

// A read-only navy text column; the value columns are right-aligned. Nothing in it
// can be selected, by the mouse or the keys.
QPlainTextEdit* makecolumn(QWidget* parent, const char* objectname, const QString& name, const twipsplace& place,
                           bool rightaligned);

// Shows a column text, lines ending in CR LF, as setPlainText would: caret at
// the start, nothing selected. Only the lines that differ from those shown are
// replaced, which costs a fraction of laying the whole document out anew.
void showcolumn(QPlainTextEdit* column, std::string_view text);

// Lets the keyboard choose a row of a column made by makecolumn: Up, Down, Home,
// End, Page Up and Page Down move the row (the text cursor, which a screen reader
// follows), and Enter or Space call choose with that row, 1 for the first.
void chooserowsbykeyboard(QPlainTextEdit* column, std::function<void(int row)> choose);

// A navy single-selection list holding the thirty symbols in row order.
QListWidget* makesymbollist(QWidget* parent, const QString& name, const twipsplace& place);

// A status text on the teal background.
QLabel* makestatus(QWidget* parent, const QString& text, const twipsplace& place, QColor colour, double points,
                   Qt::Alignment alignment);

// A status value on the teal background, looking like a status text. It is
// read-only and takes the focus by Tab, so that a screen reader announces it
// as its caption (the accessible name) followed by the value it shows.
QLineEdit* makestatusvalue(QWidget* parent, const QString& caption, const twipsplace& place, QColor colour,
                           double points, Qt::Alignment alignment);

// Shows the text in a centred status value, which grows about its middle as
// far as the whole text needs and goes back to its own place when it fits.
void showcentredstatus(QLineEdit* value, const QString& text);

}  // namespace cashvale::ui
