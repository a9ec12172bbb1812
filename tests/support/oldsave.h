// An earlier save with a tail past record 64, for a save over it to keep or to leave alone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

#include "devkit/tempfolder.h"
#include "market/newgame.h"
#include "savegame/writegame.h"
#include "support/loggingmessagesandtunes.h"

namespace cashvale::testkit {

// A new game holding this cash, saved under name and padded to 9000 bytes with filler; its bytes.
inline std::vector<std::uint8_t> oldsavewithtail(const std::filesystem::path& name, double cash, std::uint8_t filler) {
  gamestate old;
  loggingmessagesandtunes quiet;
  newgame(old, quiet, quiet);
  old.cash = cash;
  EXPECT_TRUE(writegame(old, name, quiet));
  std::vector<std::uint8_t> content = contentof(name);
  content.resize(9000, filler);
  writecontent(name, content);
  return content;
}

}  // namespace cashvale::testkit
