// The "Price History" window: one stock's history as a chart, or as a table.
#pragma once

#include <QWidget>

#include "market/gamestate.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace cashvale::ui {

class pricechart;
class historymodel;

// Not modal. One window serves every stock: showrow points it at another.
// Up and Down step to the previous and next stock, Escape closes it.
class pricehistorywindow : public QWidget {
  Q_OBJECT
 public:
  explicit pricehistorywindow(const gamestate& state, QWidget* parent = nullptr);
  ~pricehistorywindow() override;

  // Shows the window for a row 1..30, brought to the front.
  void showrow(int row);
  // Reads the game again: after an advance, a trade or a load.
  void refresh();

  int row() const { return row_; }
  pricechart* chart() const { return chart_; }
  QTableView* table() const { return table_; }
  QPushButton* tabletoggle() const { return toggle_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void step(int by);
  bool steppingkey(QKeyEvent* event);

  const gamestate& state_;
  int row_ = 1;
  QLabel* title_ = nullptr;
  QLabel* holding_ = nullptr;
  QStackedWidget* views_ = nullptr;
  pricechart* chart_ = nullptr;
  QTableView* table_ = nullptr;
  historymodel* model_ = nullptr;
  QPushButton* toggle_ = nullptr;
};

}  // namespace cashvale::ui
