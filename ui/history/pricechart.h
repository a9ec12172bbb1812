// The line chart of one stock's price over the days of the game.
#pragma once

#include <QString>
#include <QWidget>

#include "market/pricehistory.h"
#include "ui/history/chartlayout.h"

namespace cashvale::ui {

// The record of a row in words for a screen reader: every price of a short
// record, the first three of a longer one, and the latest.
QString historydescription(const pricehistory& history, int row);

// Draws the row's record with a day axis, a price axis, a mark on each split
// and the latest price at the line's end. It reads the record when it paints.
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
