// The "Your Worth" window: the player's worth at the start of each day, as a chart or as a table.
#pragma once

#include <QWidget>

#include "ui/shared/gamesession.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace cashvale::ui {

class worthchart;
class worthmodel;

// Not modal. It follows the game as the session tells its changes; Escape closes it.
class worthwindow : public QWidget {
  Q_OBJECT
 public:
  explicit worthwindow(const gamesession& game, QWidget* parent = nullptr);
  ~worthwindow() override;

  // Shows the window, brought to the front with the keys.
  void showworth();
  // Reads the history again.
  void refresh();

  worthchart* chart() const { return chart_; }
  QTableView* table() const { return table_; }
  QPushButton* tabletoggle() const { return toggle_; }
  // Where a loaded game's start, or a game that is over, is said; hidden otherwise.
  QLabel* note() const { return note_; }

 private:
  const gamesession& game_;
  QLabel* note_ = nullptr;
  QStackedWidget* views_ = nullptr;
  worthchart* chart_ = nullptr;
  QTableView* table_ = nullptr;
  worthmodel* model_ = nullptr;
  QPushButton* toggle_ = nullptr;
};

}  // namespace cashvale::ui
