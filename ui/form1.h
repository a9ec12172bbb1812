// The main window: the board, the next-day picture, the menus and the game it owns.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>

#include "market/gamestate.h"
#include "market/notices.h"
#include "market/objectives.h"
#include "market/randomsource.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace cashvale::ui {

class Form2;
class about;
class loadit;
class saveit;
class clickablepicture;

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  // endprogram ends the whole program at once; the tests pass their own.
  Form1(notices& out, randomsource& random, std::function<void()> endprogram, QWidget* parent = nullptr);
  ~Form1() override;

  // Shows the window maximised and starts a new game, as at program start.
  void open();

  const gamestate& state() const { return state_; }
  gamestate& state() { return state_; }
  // The buy dialog while it is open.
  Form2* buydialog() const;

  // Rebuilds every display of the board from the game.
  void showstate();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class refreshingnotices;

  void buildboard();
  void buildmenus();
  void nextday();
  void sellall(int row);
  void openbuy(int row);
  void exitgame();
  void showsidewindow(QWidget* window);
  void endofperiod(nextstep step);

  gamestate state_;
  std::unique_ptr<refreshingnotices> out_;
  notices& windowout_;
  randomsource& random_;
  std::function<void()> endprogram_;

  QPlainTextEdit* text1_ = nullptr;
  QPlainTextEdit* stock_ = nullptr;
  QPlainTextEdit* lastprice_ = nullptr;
  QPlainTextEdit* newprice_ = nullptr;
  QPlainTextEdit* changeofprice_ = nullptr;
  QPlainTextEdit* numberofshares_ = nullptr;
  QListWidget* List1_ = nullptr;
  QListWidget* List2_ = nullptr;
  QLabel* mon_ = nullptr;
  QLabel* svalue_ = nullptr;
  QLabel* daysleft_ = nullptr;
  clickablepicture* Image1_ = nullptr;
  QPointer<Form2> buydialog_;
  // The side windows are made on first use, then hidden and shown again.
  about* about_ = nullptr;
  saveit* saveit_ = nullptr;
  std::unique_ptr<loadit> loadit_;  // has no parent, so it gets a task-bar entry of its own
};

}  // namespace cashvale::ui
