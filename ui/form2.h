// The "How Many Shares?" dialog: the quantity to buy of one row.
#pragma once

#include <QDialog>

#include "market/gamestate.h"
#include "market/notices.h"
#include "trading/buying.h"

class QLabel;
class QLineEdit;

namespace cashvale::ui {

class Form2 : public QDialog {
  Q_OBJECT
 public:
  // Not modal, and deleted when it closes; it works on the main window's game.
  Form2(gamestate& state, notices& out, QWidget* parent);

  // Fills the labels for a row and brings the dialog to the front; a quantity
  // already typed stays.
  void openbuy(int row);
  int row() const { return dialog_.row; }

 signals:
  void bought();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void buyshares();
  void showlabels();

  gamestate& state_;
  notices& out_;
  buydialog dialog_;
  QLabel* whichone_;
  QLabel* a_;
  QLabel* max1_;
  QLineEdit* howmany_;
};

}  // namespace cashvale::ui
