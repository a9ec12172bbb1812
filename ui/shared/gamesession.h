// The game the windows play: its state, and the rules run on it.
#pragma once

#include <QObject>
#include <filesystem>
#include <memory>

#include "market/gamestate.h"
#include "market/messages.h"
#include "market/objectives.h"
#include "market/randomsource.h"
#include "market/tunes.h"
#include "trading/buying.h"

namespace cashvale::ui {

// Every rule a window runs goes through here, and every change it makes to the
// state is told by one signal, changed(): once the rule is done, and before
// each box it opens, so the board behind a box already shows what the rule has
// done so far. The windows never show the state on their own account.
class gamesession : public QObject {
  Q_OBJECT
 public:
  gamesession(messages& out, tunes& music, randomsource& random, QObject* parent = nullptr);
  ~gamesession() override;

  const gamestate& state() const { return state_; }
  // For the tests and tools that set a game up by hand; tell() shows it then.
  gamestate& state() { return state_; }
  // The boxes of the game: each tells the change first.
  messages& out();
  tunes& music() { return music_; }

  void newgame();
  nextstep nextday();
  // The end of a period as the rules decide it, once the credits roll is open.
  void announcevictory();
  void sellall(int row);
  buyoutcome buyshares(buyoffer& offer);
  void getloan();
  void payloan();
  void tellobjective();
  bool readgame(const std::filesystem::path& name);

  // Tells a change made outside the rules.
  void tell() { emit changed(); }

 signals:
  void changed();

 private:
  class tellingmessages;

  gamestate state_;
  std::unique_ptr<tellingmessages> out_;
  tunes& music_;
  randomsource& random_;
};

}  // namespace cashvale::ui
