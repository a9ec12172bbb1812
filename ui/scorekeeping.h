// Puts each game that ends on the high-score table, and says when it could not.
#pragma once

#include <filesystem>
#include <optional>

#include "market/gamestate.h"

namespace cashvale::ui {

// The folder the table is kept in, for this user: the program's data folder.
std::filesystem::path scorefolder();

class scorekeeping {
 public:
  // With no folder, nothing is recorded (the window tests play without one).
  void keepin(std::filesystem::path folder) { folder_ = std::move(folder); }
  const std::optional<std::filesystem::path>& folder() const { return folder_; }

  void newgame() { loaded_ = false; }
  void gameloaded() { loaded_ = true; }

  // Records the game that has just ended; false when the table could not be
  // written. A game whose objective is none of the three is not recorded.
  bool recordend(const gamestate& state, bool won) const;

 private:
  std::optional<std::filesystem::path> folder_;
  bool loaded_ = false;
};

}  // namespace cashvale::ui
