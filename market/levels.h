// The three levels of the game: each one's cash objective, its days, its loan and every text that goes with them.
#pragma once

#include <optional>
#include <string>

#include "market/messageid.h"

namespace cashvale {

struct levelinfo {
  double cashneeded;      // cash to hold, with no loan, when the days run out
  double days;            // days the level lasts
  messageid objective;    // the note of the View menu's Objective
  double loanamount;      // what the bank lends at this level
  double repayment;       // what it takes back
  messageid loangranted;  // the grant note, which names the loan
  // Meeting the objective of a level below the last leads to the next one:
  // the note that says so.
  std::optional<messageid> promotion = std::nullopt;
  double promotioncost = 0;  // cash spent on the reward on the way up
};

inline constexpr int firstlevel = 1;
inline constexpr int lastlevel = 3;

// The level's row of the table; nullptr for a level outside 1..3.
const levelinfo* levelof(int level);

// The line break of every message and board column text: carriage return and line feed.
inline const std::string linebreak = "\r\n";

}  // namespace cashvale
