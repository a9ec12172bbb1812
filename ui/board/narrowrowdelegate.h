// How a row of the board's narrow Sell and Buy lists is drawn.
#pragma once

#include <QStyledItemDelegate>

namespace cashvale::ui {

// Draws a list row the way a narrow list needs it: text 2 pixels from the
// left edge, no eliding, the selection filled across the row. Reached by the
// keyboard, the current row has a focus frame; with no current row yet, the
// first row has it, where the first arrow key will land.
class narrowrowdelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  static bool showsfocusframe(const QStyleOptionViewItem& row, const QModelIndex& index);
};

}  // namespace cashvale::ui
