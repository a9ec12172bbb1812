// The game's end as a high-score entry: who, when, and whether it was continued from a file.
#include "ui/scorekeeping.h"

#include <QDateTime>

#include "savegame/highscores.h"
#include "savegame/playername.h"
#include "savegame/scorefile.h"
#include "ui/gamefolders.h"

namespace cashvale::ui {

std::filesystem::path scorefolder() { return gamefolder(gamefolderkind::data); }

bool scorekeeping::recordend(const gamestate& state, bool won) const {
  if (!folder_ || folder_->empty()) return true;
  const auto entry = endedgame(state, won, loaded_, playername(), QDateTime::currentSecsSinceEpoch());
  if (!entry) return true;
  return recordscore(*folder_, *entry).kept;
}

}  // namespace cashvale::ui
