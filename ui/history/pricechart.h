// The line chart of one stock's price over the days of the game.
#pragma once

#include <QString>
#include <QWidget>

#include "market/pricehistory.h"
#include "ui/history/chartlayout.h"

namespace cashvale::ui {

// The price history of a row in words for a screen reader: every price of a short
// history, the first three of a longer one, and the latest.
QString historydescription(const pricehistory& history, int row);

// Draws the row's history with a day axis, a price axis, a mark on each split
// and the latest price at the line's end. It reads the history when it paints.
class pricechart : public QWidget {
  Q_OBJECT
 public:
  explicit pricechart(QWidget* parent = nullptr);

  void showrow(const pricehistory& history, int row);
  int row() const { return row_; }

  QSize sizeHint() const override { return {560, 320}; }
  QSize minimumSizeHint() const override { return {260, 160}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const pricehistory* history_ = nullptr;
  int row_ = 1;
};

}  // namespace cashvale::ui
