// Buying: what the "How Many Shares?" dialog shows and the purchase it makes.
#pragma once

#include <string>

#include "market/gamestate.h"
#include "market/notices.h"

namespace cashvale {

// The texts of the buy dialog and the row it was opened for.
struct buydialog {
  int row = 1;
  std::string whichone;  // the row's symbol as listed
  std::string a;         // the price when the dialog was filled, plain form
  std::string max1;      // the most shares the cash can pay for, for information
  std::string howmany;   // the quantity the player types
};

// Fills the dialog's labels for a row; the typed quantity is left as it is.
void openbuy(const gamestate& state, int row, buydialog& dialog);

enum class buyoutcome {
  ignored,  // no usable quantity: nothing happens, the dialog stays
  refused,  // a note was shown: the dialog stays with its quantity
  bought,   // the purchase is made: the dialog closes
};

buyoutcome buyshares(gamestate& state, buydialog& dialog, notices& out);

}  // namespace cashvale
