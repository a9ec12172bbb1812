// The purchase: cash into shares at the current price.
#include "trading/buying.h"

#include <cmath>

#include "market/board.h"
#include "market/numbers.h"

namespace cashvale {

void openbuy(const gamestate& state, int row, buydialog& dialog) {
  dialog.whichone = std::string(stock(row).symbol);
  const double price = state.nstk[row - 1];
  // A price of 0 or below would divide by zero or promise a negative count.
  dialog.max1 = plainform(price > 0 ? std::floor(state.cash() / price) : 0);
  dialog.row = row;
  dialog.a = plainform(price);
}

buyoutcome buyshares(gamestate& state, buydialog& dialog, notices& out) {
  // Half a number such as "5abc" is not a quantity.
  if (readnumber(dialog.howmany) <= 0 || !iswhollynumeric(dialog.howmany)) return buyoutcome::ignored;
  const double quantity = std::floor(readnumber(dialog.howmany));
  dialog.howmany = plainform(quantity);

  const double price = state.nstk[dialog.row - 1];
  if (price <= 0) {
    out.shownote("This stock has no price to buy at.");
    return buyoutcome::refused;
  }
  const double cost = price * quantity;
  if (cost > state.cash()) {
    out.shownote("You don't have enouph money.");
    return buyoutcome::refused;
  }
  state.mon = state.cash() - cost;
  state.shares[dialog.row - 1] += quantity;
  showshares(state);
  state.svalue = state.stockvalue() + quantity * readnumber(dialog.a);
  return buyoutcome::bought;
}

}  // namespace cashvale
