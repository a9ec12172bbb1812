// A line chart of a value over the days of the game: the way the price history and the worth are drawn.
#pragma once

#include <QColor>
#include <QWidget>

#include "ui/history/chartlayout.h"

namespace cashvale::ui {

// Draws a series with a day axis, a value axis, a dashed line on each marked day
// with its flag, and the latest value at the line's end. It reads the series when it paints.
class linechart : public QWidget {
  Q_OBJECT
 public:
  explicit linechart(QWidget* parent = nullptr);

  // The series to draw from now on, its marks in this colour.
  void showseries(chartseries series, const QColor& markcolour);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  chartseries series_;
  QColor markcolour_;
};

}  // namespace cashvale::ui
