// Puts each game that ends on the high-score table, off the window's thread, and says when it could not.
#pragma once

#include <QObject>
#include <QThreadPool>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "market/gamestate.h"
#include "savegame/scorefile.h"

namespace cashvale::ui {

// The folder the table is kept in, for this user: the program's data folder.
std::filesystem::path scorefolder();

// What became of a game that ended: its entry and how entering it went.
struct enteredgame {
  scoreentry entry;
  entryoutcome result;
};

// The line standard error gets for a game that could not be kept.
std::string notkeptline(const entryoutcome& result);

class scorekeeping : public QObject {
  Q_OBJECT
 public:
  // tell says a line on standard error; the tests pass their own.
  explicit scorekeeping(std::function<void(const std::string&)> tell = {}, QObject* parent = nullptr);
  // Waits for the games still being entered: an ending program keeps every entry.
  ~scorekeeping() override;

  // With no folder, nothing is entered (the window tests play without one).
  void keepin(std::filesystem::path folder) { folder_ = std::move(folder); }
  const std::optional<std::filesystem::path>& folder() const { return folder_; }

  void newgame() { loaded_ = false; }
  void gameloaded() { loaded_ = true; }

  // Starts entering the game that has just ended, and returns at once: the
  // lock may be held by another copy of the program for a while, and the
  // disk may be slow. Games are entered in the order they ended; each one
  // that cannot be kept is said on standard error. A game whose objective is
  // none of the three is not entered.
  void enterendedgame(const gamestate& state, bool won);
  // Waits until every game that ended so far is entered.
  void finish();
  // Whether a game is still being entered.
  bool entering() const { return pending_ > 0; }
  // The game entered last, once one has been.
  const std::optional<enteredgame>& lastgame() const { return last_; }

 signals:
  // A game's entry is done; lastgame() says how it went.
  void gameentered();

 private:
  std::function<void(const std::string&)> tell_;
  std::optional<std::filesystem::path> folder_;
  bool loaded_ = false;
  int pending_ = 0;
  std::optional<enteredgame> last_;
  QThreadPool worker_;  // one thread, so games are entered in the order they ended
};

}  // namespace cashvale::ui
