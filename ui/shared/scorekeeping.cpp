// The game's end as a high-score entry: who, when, and whether it was continued from a file.
#include "ui/shared/scorekeeping.h"

#include <QDateTime>
#include <cstdio>

#include "savegame/highscores.h"
#include "savegame/playername.h"
#include "ui/desktop/gamefolders.h"

namespace cashvale::ui {

std::filesystem::path scorefolder() { return gamefolder(gamefolderkind::data); }

std::string notcountedline(const fileoutcome& result) {
  return "cashvale: your game could not be counted in the statistics \"" + result.file.string() +
         "\": " + result.whynot + "\n";
}

std::string notkeptline(const fileoutcome& result) {
  return "cashvale: your score could not be kept in the high-score table \"" + result.file.string() +
         "\": " + result.whynot + "\n";
}

scorekeeping::scorekeeping(std::function<void(const std::string&)> tell, QObject* parent)
    : QObject(parent), tell_(std::move(tell)) {
  // One line in a single call, so that it is never mixed with another thread's output.
  if (!tell_) tell_ = [](const std::string& line) { std::fputs(line.c_str(), stderr); };
  worker_.setMaxThreadCount(1);
}

scorekeeping::~scorekeeping() { finish(); }

void scorekeeping::enterendedgame(const gamestate& state, bool won, bool loaded) {
  if (!folder_ || folder_->empty()) return;
  // The name is looked up with the entry: the account database may be slow to answer too.
  auto entry = endedgame(state, won, loaded, {}, QDateTime::currentSecsSinceEpoch());
  if (!entry) return;
  ++pending_;
  worker_.start([this, folder = *folder_, entry = *entry]() mutable {
    entry.name = playername();
    enteredgame entered{entry, enterscore(folder, entry), countgame(folder, entry)};
    if (!entered.result.kept) tell_(notkeptline(entered.result));
    if (!entered.counted.kept) tell_(notcountedline(entered.counted));
    QMetaObject::invokeMethod(
        this,
        [this, entered = std::move(entered)] {
          --pending_;
          last_ = entered;
          emit gameentered();
        },
        Qt::QueuedConnection);
  });
}

void scorekeeping::clear(clearing which) {
  if (!folder_ || folder_->empty()) return;
  ++pending_;
  worker_.start([this, which, folder = *folder_] {
    const fileoutcome result = which == clearing::highscores ? clearscores(folder) : clearstatistics(folder);
    QMetaObject::invokeMethod(
        this,
        [this, which, result] {
          --pending_;
          // The game that ended last is off the emptied table: there is no row of it to highlight.
          if (which == clearing::highscores && result.kept) last_.reset();
          emit cleared(which, result);
        },
        Qt::QueuedConnection);
  });
}

void scorekeeping::finish() { worker_.waitForDone(); }

}  // namespace cashvale::ui
