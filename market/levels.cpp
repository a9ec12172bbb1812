// The table of levels.
#include "market/levels.h"

#include <array>

namespace cashvale {

namespace {

const std::array<levelinfo, 3> levels{{
    {2000, 100, messageid::objective1, 1000, 1150, messageid::loanpoorcredit, messageid::promotion1, 0},
    {10000, 150, messageid::objective2, 2000, 2300, messageid::loanlargest, messageid::promotion2,
     10000},  // the car is paid for
    {50000, 200, messageid::objective3, 7500, 8000, messageid::loanlargest},
}};

}  // namespace

const levelinfo* levelof(int level) {
  if (level < firstlevel || level > lastlevel) return nullptr;
  return &levels[level - firstlevel];
}

}  // namespace cashvale
