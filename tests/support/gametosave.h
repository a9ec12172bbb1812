// A new game, the notes it gives from now on, and a folder of its own to save it in.
#pragma once

#include <filesystem>

#include "devkit/tempfolder.h"
#include "market/newgame.h"
#include "support/freshgame.h"
#include "support/recordingnotices.h"

namespace cashvale::testing {

struct gametosave {
  gametosave() { cashvale::testing::startfreshgame(state, out); }

  gamestate state;
  recordingnotices out;
  tempfolder folder;
  std::filesystem::path file = folder / "game.sve";
};

}  // namespace cashvale::testing
