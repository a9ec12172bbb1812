// Keeps a text whole in its fixed box when the game's own faces are missing and a
// wider stand-in draws it.
#pragma once

#include <QFont>
#include <QStringList>
#include <functional>

class QLabel;
class QPlainTextEdit;

namespace cashvale::ui {

// Whether every line is at most width pixels wide in the font.
bool linesfit(const QFont& font, const QStringList& lines, int width);

// The font narrowed, then, if narrowing is not enough and smaller is allowed, made
// smaller, step by step until fits holds. A font that fits comes back as it was.
QFont fittedfont(const QFont& font, const std::function<bool(const QFont&)>& fits, bool smaller = true);

// Fits a label's font to its text within width pixels (its own width when 0); a
// word-wrapped label keeps each word whole and its wrapped lines within its height.
void fitlabel(QLabel* label, int width = 0);

// Fits a text column's font to its lines, narrower only, so that its line pitch
// stays that of the board's other columns.
void fitcolumn(QPlainTextEdit* column);

}  // namespace cashvale::ui
