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
#include "market/worthhistory.h"
#include "trading/buying.h"

namespace cashvale::ui {

// The one way the state changes: every rule that changes it runs here, and so
// does a game set up by hand (the tests and tools), by replacestate(). Each
// change is told by one signal, changed(): once the rule is done, and before
// each box it opens, so the board behind a box already shows what the rule has
// done so far. Every window that shows the state listens to changed() and
// never shows it on its own account.
//
// Rules that only read the state may be run by a window on state() directly:
// the buy window works out its offer by openbuy, the save window writes the
// game out by writegame.
class gamesession : public QObject {
  Q_OBJECT
 public:
  gamesession(messages& out, tunes& music, randomsource& random, QObject* parent = nullptr);
  ~gamesession() override;

  const gamestate& state() const { return state_; }
  // The player's worth over the days of this game, or of the game that ended last.
  const worthbook& worth() const { return worth_; }
  // Whether the game was read from a file, rather than started afresh: the
  // high-score table records it. A read sets it, a new game clears it.
  bool loaded() const { return loaded_; }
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

  // A game set up by hand, for the tests and tools: the state is replaced
  // whole, and told. Whether it was loaded stays as it was.
  void replacestate(gamestate state);

 signals:
  void changed();

 private:
  class tellingmessages;

  void tell() { emit changed(); }

  gamestate state_;
  worthbook worth_;
  bool loaded_ = false;
  std::unique_ptr<tellingmessages> out_;
  tunes& music_;
  randomsource& random_;
};

}  // namespace cashvale::ui
