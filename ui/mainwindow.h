// The main window: the board, the next-day picture, the menus and the game it owns.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>

#include "ui/shared/gamesession.h"
#include "ui/shared/scorekeeping.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace cashvale::ui {

class buywindow;
class aboutwindow;
class loadwindow;
class savewindow;
class clickablepicture;
class pricehistorywindow;
class highscoreswindow;
class listselection;

class mainwindow : public QMainWindow {
  Q_OBJECT
 public:
  // endprogram ends the whole program at once; the tests pass their own.
  mainwindow(messages& out, tunes& music, randomsource& random, std::function<void()> endprogram,
             QWidget* parent = nullptr);
  ~mainwindow() override;

  // Shows the window maximised and starts a new game, as at program start.
  void open();

  const gamestate& state() const { return game_.state(); }
  // A game changed by hand is shown once the session has been told, by showstate().
  gamestate& state() { return game_.state(); }
  // The game and the rules the board runs on it.
  gamesession& game() { return game_; }
  // The buy dialog while it is open.
  buywindow* currentbuywindow() const;

  // Shows the game on the board: the one way the board is filled, run on
  // every change the session tells.
  void showstate();

  // The price history window, once a company has been double-clicked.
  pricehistorywindow* historywindow() const { return history_; }

  // Enters every game that ends in this folder's high-score table, and shows it from there.
  void keepscoresin(std::filesystem::path folder) { scores_.keepin(std::move(folder)); }
  // What enters them: the tests wait on it.
  const scorekeeping& scores() const { return scores_; }
  // The high-score window, once View, High Scores has opened it.
  highscoreswindow* scoreswindow() const { return scoreswindow_; }

 signals:
  // The player turned the sound on or off in the View menu; the choice is already kept for the next start.
  void soundswitched(bool on);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildboard();
  void setnormalplace();
  void buildmenus();
  void nextday();
  void sellall(int row);
  void openbuy(int row);
  void exitgame();
  void asknewgame();
  void showsidewindow(QWidget* window);
  void showhistory(int row);
  // What the window does once a day advance is over: stay, show the credits, play again or end.
  void followstep(nextstep step);
  void enterendedgame(bool won);

  gamesession game_;
  std::function<void()> endprogram_;

  QPlainTextEdit* symbols_ = nullptr;
  QPlainTextEdit* companies_ = nullptr;
  QPlainTextEdit* lastprice_ = nullptr;
  QPlainTextEdit* newprice_ = nullptr;
  QPlainTextEdit* changeofprice_ = nullptr;
  QPlainTextEdit* numberofshares_ = nullptr;
  QListWidget* selllist_ = nullptr;
  QListWidget* buylist_ = nullptr;
  listselection* sellchoice_ = nullptr;
  listselection* buychoice_ = nullptr;
  QLineEdit* cash_ = nullptr;
  QLineEdit* stockvalue_ = nullptr;
  QLineEdit* daysleft_ = nullptr;
  clickablepicture* daypicture_ = nullptr;
  QPointer<buywindow> buywindow_;
  // The side windows are made on first use, then hidden and shown again.
  aboutwindow* about_ = nullptr;
  savewindow* savewindow_ = nullptr;
  pricehistorywindow* history_ = nullptr;
  highscoreswindow* scoreswindow_ = nullptr;
  scorekeeping scores_;
  std::unique_ptr<loadwindow> loadwindow_;  // has no parent, so it gets a task-bar entry of its own
};

}  // namespace cashvale::ui
