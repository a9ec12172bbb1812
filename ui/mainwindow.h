// The main window: the board, the next-day picture, the menus and the game it owns.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>

#include "ui/shared/gamesession.h"
#include "ui/shared/scorekeeping.h"
#include "ui/shared/soundsetting.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace cashvale::ui {

class boardcolumn;
class buywindow;
class aboutwindow;
class loadwindow;
class savewindow;
class clickablepicture;
class pricehistorywindow;
class highscoreswindow;
class worthwindow;
class howtowindow;
class listselection;

class mainwindow : public QMainWindow {
  Q_OBJECT
 public:
  // sound holds the choice of sound on or off for the run, which the View
  // menu's Sound shows and turns. endprogram ends the whole program at once;
  // the tests pass their own.
  mainwindow(messages& out, tunes& music, soundswitch& sound, randomsource& random, std::function<void()> endprogram,
             QWidget* parent = nullptr);
  ~mainwindow() override;

  // Shows the window maximised and starts a new game, as at program start.
  void open();

  // The game and the rules the board runs on it; the board shows each change it tells.
  gamesession& game() { return game_; }
  // The buy dialog while it is open.
  buywindow* currentbuywindow() const;

  // The price history window, once a company has been double-clicked.
  pricehistorywindow* historywindow() const { return history_; }

  // Enters every game that ends in this folder's high-score table, and shows it from there.
  void keepscoresin(std::filesystem::path folder) { scores_.keepin(std::move(folder)); }
  // What enters them: the tests wait on it.
  const scorekeeping& scores() const { return scores_; }
  // The high-score window, once View, High Scores has opened it.
  highscoreswindow* scoreswindow() const { return scoreswindow_; }
  // The worth window, once View, Worth has opened it.
  worthwindow* worthview() const { return worth_; }
  // How to Play, once F1 or View, How to Play has opened it.
  howtowindow* howto() const { return howto_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows the game on the board: the one way the board is filled, run on
  // every change the session tells.
  void showstate();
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
  // Puts a side window beside the board's columns, wholly on the screen where it fits.
  void placebesideboard(QWidget* window);
  void showhowto();
  // What the window does once a day advance is over: stay, show the credits, play again or end.
  void followstep(nextstep step);
  void enterendedgame(bool won);

  gamesession game_;
  soundswitch& sound_;
  std::function<void()> endprogram_;

  boardcolumn* symbols_ = nullptr;
  boardcolumn* companies_ = nullptr;
  boardcolumn* lastprice_ = nullptr;
  boardcolumn* newprice_ = nullptr;
  boardcolumn* changeofprice_ = nullptr;
  boardcolumn* numberofshares_ = nullptr;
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
  worthwindow* worth_ = nullptr;
  howtowindow* howto_ = nullptr;
  QPointer<QWidget> howtoopener_;  // the window How to Play was opened from
  scorekeeping scores_;
  std::unique_ptr<loadwindow> loadwindow_;  // has no parent, so it gets a task-bar entry of its own
};

}  // namespace cashvale::ui
