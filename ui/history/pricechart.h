// The line chart of one stock's price over the days of the game.
#pragma once

#include <QString>

#include "market/pricehistory.h"
#include "ui/history/linechart.h"

namespace cashvale::ui {

// The history of a row in words for a screen reader: every price of a short
// history, the first three of a longer one, and the latest.
QString historydescription(const pricehistory& history, int row);

// The row's history, with a mark on each split.
class pricechart : public linechart {
  Q_OBJECT
 public:
  explicit pricechart(QWidget* parent = nullptr);

  void showrow(const pricehistory& history, int row);
  int row() const { return row_; }

 private:
  int row_ = 1;
};

}  // namespace cashvale::ui
