// The player's worth at the start of each day of a game, and the days its objectives were reached.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "market/gamestate.h"
#include "market/objectives.h"

namespace cashvale {

// Cash plus the stock value, less what the bank would take back for an outstanding loan.
double worthof(const gamestate& state);

// The day of the whole game the state stands on: every period runs its full days, so
// the level and the days left tell it. None for a level outside 1..3 or a day count
// that no period of that level passes through (a hand-made saved game).
std::optional<std::int64_t> gameday(const gamestate& state);

// An objective reached: the level met, and the day that opened with it met.
struct reachedobjective {
  int level = 0;
  std::int64_t day = 0;

  bool operator==(const reachedobjective&) const = default;
};

// One game's days, oldest first, bounded to the last maxdays: the oldest day is
// dropped once the history is full.
class worthhistory {
 public:
  static constexpr std::size_t maxdays = 1000;

  // Starts the history with the state's worth as its first day: the game's first day,
  // or the day a saved game was loaded on.
  void start(const gamestate& state, bool loaded);
  // Adds the day an advance has just opened, once the end of a period is decided:
  // an objective met is marked on it, and the game's end ends the history.
  void dayopened(const gamestate& state, nextstep step, int levelbefore);

  std::size_t size() const { return worth_.size(); }
  bool empty() const { return worth_.empty(); }
  // The i-th kept day's worth, 0 for the oldest.
  double at(std::size_t i) const { return worth_[i]; }
  // The number of the i-th kept day in the whole game.
  std::int64_t daynumber(std::size_t i) const { return firstday_ + std::int64_t(i); }
  // The day the history began on: 1 for a new game, the day of the load for a loaded one.
  std::int64_t startday() const { return startday_; }
  // Continued from a saved game, which keeps none of the days before it.
  bool loaded() const { return loaded_; }
  // The game is over: won, or lost at an objective.
  bool ended() const { return ended_; }
  // Every objective reached on a kept day, in order.
  const std::vector<reachedobjective>& reached() const { return reached_; }

  bool operator==(const worthhistory&) const = default;

 private:
  std::deque<double> worth_;
  std::int64_t firstday_ = 1;
  std::int64_t startday_ = 1;
  bool loaded_ = false;
  bool ended_ = false;
  std::vector<reachedobjective> reached_;
};

// The worth of the game in play, and of the game that ended last: the player can look
// back on that one until the next game has played its first day.
class worthbook {
 public:
  void newgame(const gamestate& state);
  void loaded(const gamestate& state);
  // After every day advance; levelbefore is the level the advance began at.
  void dayopened(const gamestate& state, nextstep step, int levelbefore);

  // What the chart shows: the ended game while it is kept, else the game in play.
  // Both stay where they are for the book's life, so a window may keep reading either.
  const worthhistory& shown() const { return keepsended_ ? ended_ : current_; }
  const worthhistory& current() const { return current_; }

 private:
  worthhistory current_;
  worthhistory ended_;
  bool keepsended_ = false;
};

}  // namespace cashvale
