// A column of the board: read-only navy text, one row a line, whose rows the keys may choose.
#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <string_view>

#include "ui/shared/twips.h"

class QFont;

namespace cashvale::ui {

// The distance in pixels between two lines of a text column in this font; the lists' rows are as tall.
int boardlinepitch(const QFont& font);

// A value column: reached by the keyboard, a focus frame shows where the keys
// are, around the whole column or, where the keys choose a row, around that row.
class boardcolumn : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

  // Lets the keyboard choose a row: Up, Down, Home, End, Page Up and Page Down
  // move the row (the text cursor, which a screen reader follows), and Enter or
  // Space call choose with that row, 1 for the first.
  void chooserowsbykeyboard(std::function<void(int row)> choose) { choose_ = std::move(choose); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The wheel scrolls the board, never the column's own lines out of level with the lists.
  void wheelEvent(QWheelEvent* event) override;
  // A read-only text repaints only its caret's line when the focus comes and goes.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void moveto(int row);
  QRect currentrowrect() const;

  std::function<void(int)> choose_;
};

// A read-only navy text column; the value columns are right-aligned. Nothing in it
// can be selected, by the mouse or the keys.
boardcolumn* makecolumn(QWidget* parent, const char* objectname, const QString& name, const twipsplace& place,
                        bool rightaligned);

// Shows a column text, lines ending in CR LF, as setPlainText would: caret at
// the start, nothing selected. Only the lines that differ from those shown are
// replaced, which costs a fraction of laying the whole document out anew.
void showcolumn(QPlainTextEdit* column, std::string_view text);

}  // namespace cashvale::ui
