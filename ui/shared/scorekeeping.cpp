// The game's end as a high-score entry: who, when, and whether it was continued from a file.
#include "ui/shared/scorekeeping.h"

#include <QDateTime>
#include <cstdio>

#include "savegame/highscores.h"
#include "savegame/playername.h"
#include "ui/desktop/gamefolders.h"

namespace cashvale::ui {

std::filesystem::path scorefolder() { return gamefolder(gamefolderkind::data); }

std::string notkeptline(const entryoutcome& result) {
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

void scorekeeping::enterendedgame(const gamestate& state, bool won) {
  if (!folder_ || folder_->empty()) return;
  // The name is looked up with the entry: the account database may be slow to answer too.
  auto entry = endedgame(state, won, loaded_, {}, QDateTime::currentSecsSinceEpoch());
  if (!entry) return;
  ++pending_;
  worker_.start([this, folder = *folder_, entry = *entry]() mutable {
    entry.name = playername();
    enteredgame entered{entry, enterscore(folder, entry)};
    if (!entered.result.kept) tell_(notkeptline(entered.result));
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

void scorekeeping::finish() { worker_.waitForDone(); }

}  // namespace cashvale::ui
