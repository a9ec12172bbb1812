// The table of levels.
#include "market/levels.h"

#include <array>

namespace cashvale {

namespace {

const std::array<levelinfo, 3> levels{{
    {2000, 100, "get $2000 in cash, after paying back your loan, to prove yourself.  You will have 100 days.", 1000,
     1150, "Because of your poor credit you can only be authorised for a $1000 loan.",
     "After intrest you owe the bank $1150", "You don't have enouph money to pay back you loan with intrest ($1150).",
     "Congratulations you have met objective #1", "You now must make $10,000 for a new car.  You will have 150 days.",
     0},
    {10000, 150, "get $10000 in cash, after paying back your loan, for your new car.  You will have 150 days.", 2000,
     2300, "The largest loan you qualify for is $2000", "After intrest you owe the bank $2300",
     "You don't have enouph money to pay back you loan with intrest ($2300).",
     "Congratulations you have met objective #2",
     "You now must make $50,000 for a downpayment on your new house. You will have 200 days.",
     10000},  // the car is paid for
    {50000, 200,
     "get $50000 in cash, after paying back your loan, for your a downpayment on your new house.  You will have 200 "
     "days.",
     7500, 8000, "The largest loan you qualify for is $7500", "After intrest you owe the bank $8000",
     "You don't have enouph money to pay back you loan with intrest ($8000)."},
}};

}  // namespace

const levelinfo* levelof(int level) {
  if (level < firstlevel || level > lastlevel) return nullptr;
  return &levels[level - firstlevel];
}

}  // namespace cashvale
