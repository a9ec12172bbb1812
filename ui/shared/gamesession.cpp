// Each rule is run, then the change is told; a box on the way tells it first.
#include "ui/shared/gamesession.h"

#include "market/dayadvance.h"
#include "market/newgame.h"
#include "savegame/readgame.h"
#include "trading/loans.h"
#include "trading/selling.h"

namespace cashvale::ui {

class gamesession::tellingmessages : public messages {
 public:
  tellingmessages(gamesession& game, messages& out) : game_(game), out_(out) {}
  void shownote(const message& note) override {
    game_.tell();
    out_.shownote(note);
  }
  bool askyesno(const message& question) override {
    game_.tell();
    return out_.askyesno(question);
  }

 private:
  gamesession& game_;
  messages& out_;
};

gamesession::gamesession(messages& out, tunes& music, randomsource& random, QObject* parent)
    : QObject(parent), out_(std::make_unique<tellingmessages>(*this, out)), music_(music), random_(random) {}

gamesession::~gamesession() = default;

messages& gamesession::out() { return *out_; }

void gamesession::newgame() {
  cashvale::newgame(state_, *out_, music_);
  tell();
}

nextstep gamesession::nextday() {
  const nextstep step = cashvale::nextday(state_, random_, *out_);
  tell();
  return step;
}

void gamesession::announcevictory() { cashvale::announcevictory(*out_); }

void gamesession::sellall(int row) {
  cashvale::sellall(state_, row, music_);
  tell();
}

buyoutcome gamesession::buyshares(buyoffer& offer) {
  const buyoutcome outcome = cashvale::buyshares(state_, offer, *out_);
  tell();
  return outcome;
}

void gamesession::getloan() {
  cashvale::getloan(state_, *out_);
  tell();
}

void gamesession::payloan() {
  cashvale::payloan(state_, *out_);
  tell();
}

void gamesession::tellobjective() { cashvale::tellobjective(state_, *out_); }

bool gamesession::readgame(const std::filesystem::path& name) {
  const bool loaded = cashvale::readgame(state_, name, *out_);
  if (loaded) tell();
  return loaded;
}

}  // namespace cashvale::ui
