// Buying: what the "How Many Shares?" dialog shows and the purchase it makes.
#pragma once

#include <string>

#include "market/gamestate.h"
#include "market/messages.h"

namespace cashvale {

// What the buy dialog offers: a row at the price it showed when it was filled.
struct buyoffer {
  int row = 1;
  std::string symbol;    // the row's symbol as listed
  double price = 0;      // the price shown; the stock value moves by it
  double maxshares = 0;  // the most shares the cash could pay for, for information only
  std::string quantity;  // what the player typed
  // Set by the purchase, which closes the dialog: one opening buys once, even
  // when a second Enter or click was already on its way.
  bool closed = false;
};

// Fills the dialog's labels for a row. An open dialog keeps the typed
// quantity; a closed one is loaded afresh, with an empty quantity.
void openbuy(const gamestate& state, int row, buyoffer& offer);

enum class buyoutcome {
  ignored,  // no usable quantity, or the dialog is closed: nothing happens
  refused,  // a note was shown: the dialog stays with its quantity
  bought,   // the purchase is made: the dialog closes
};

buyoutcome buyshares(gamestate& state, buyoffer& offer, messages& out);

}  // namespace cashvale
