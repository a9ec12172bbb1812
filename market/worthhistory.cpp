// A history grows by one day per advance; a game's end moves it aside for the next game.
#include "market/worthhistory.h"

#include <cmath>

#include "market/levels.h"

namespace cashvale {

double worthof(const gamestate& state) {
  const levelinfo* terms = levelof(state.level);
  const double owed = state.hasloan() && terms ? terms->repayment : 0;
  return state.cashorzero() + state.stockvalueorzero() - owed;
}

std::optional<std::int64_t> gameday(const gamestate& state) {
  const levelinfo* level = levelof(state.level);
  if (!level) return std::nullopt;
  const double daysleft = state.daysleft;
  // Day 0 of a period is the first day of the next one, never a day a game is kept on.
  if (!(daysleft >= 1 && daysleft <= level->days) || std::floor(daysleft) != daysleft) return std::nullopt;
  double before = 0;
  for (int earlier = firstlevel; earlier < state.level; ++earlier) before += levelof(earlier)->days;
  return std::int64_t(before + level->days - daysleft) + 1;
}

void worthhistory::start(const gamestate& state, bool loaded) {
  worth_.assign(1, worthof(state));
  firstday_ = loaded ? gameday(state).value_or(1) : 1;
  startday_ = firstday_;
  loaded_ = loaded;
  ended_ = false;
  reached_.clear();
}

void worthhistory::dayopened(const gamestate& state, nextstep step, int levelbefore) {
  if (ended_) return;
  worth_.push_back(worthof(state));
  if (worth_.size() > maxdays) {
    worth_.pop_front();
    ++firstday_;
    std::erase_if(reached_, [this](const reachedobjective& mark) { return mark.day < firstday_; });
  }
  const std::int64_t today = daynumber(size() - 1);
  if (step == nextstep::showcredits || state.level != levelbefore) reached_.push_back({levelbefore, today});
  ended_ = step != nextstep::stay;
}

void worthbook::newgame(const gamestate& state) {
  // A game that ended stays to be looked back on; one left unfinished goes.
  if (current_.ended()) {
    ended_ = current_;
    keepsended_ = true;
  }
  current_.start(state, false);
}

void worthbook::loaded(const gamestate& state) {
  keepsended_ = false;
  current_.start(state, true);
}

void worthbook::dayopened(const gamestate& state, nextstep step, int levelbefore) {
  keepsended_ = false;
  current_.dayopened(state, step, levelbefore);
}

}  // namespace cashvale
