// A new game, the notes it gives from now on, and a folder of its own to save it in.
#pragma once

#include <filesystem>

#include "devkit/tempfolder.h"
#include "market/newgame.h"
#include "support/freshgame.h"
#include "support/loggingmessagesandtunes.h"

namespace cashvale::testkit {

struct gametosave {
  gametosave() { cashvale::testkit::startfreshgame(state, out); }

  gamestate state;
  loggingmessagesandtunes out;
  tempfolder folder;
  std::filesystem::path file = folder / "game.sve";
};

}  // namespace cashvale::testkit
