// The "How Many Shares?" dialog: the quantity to buy of one row.
#pragma once

#include <QDialog>

#include "trading/buying.h"

class QLabel;
class QLineEdit;

namespace cashvale::ui {

class gamesession;

class buywindow : public QDialog {
  Q_OBJECT
 public:
  // Not modal, and deleted when it closes; it works on the main window's game.
  buywindow(gamesession& game, QWidget* parent);

  // Fills the labels for a row and brings the dialog to the front; a quantity
  // already typed stays.
  void openbuy(int row);
  int row() const { return offer_.row; }
  // Closed by a purchase, "Cancel" or the window's close button, though
  // perhaps not deleted yet; a closed dialog buys nothing.
  bool isclosed() const { return offer_.closed; }

 protected:
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void buyshares();
  void showlabels();
  void placepriceline();

  gamesession& game_;
  buyoffer offer_;
  QLabel* symbol_;
  QLabel* at_;
  QLabel* price_;
  QLabel* each_;
  QLabel* maxshares_;
  QLineEdit* quantity_;
};

}  // namespace cashvale::ui
