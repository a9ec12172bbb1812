// The purchase: cash into shares at the current price.
#include "trading/buying.h"

#include <cmath>

#include "market/board.h"
#include "market/numbers.h"

namespace cashvale {

void openbuy(const gamestate& state, int row, buyoffer& offer) {
  if (offer.closed) offer = buyoffer{};
  offer.symbol = std::string(stock(row).symbol);
  const double price = state.prices[row - 1];
  // A price of 0 or below would divide by zero or promise a negative count.
  offer.maxshares = price > 0 ? std::floor(state.cashorzero() / price) : 0;
  offer.row = row;
  offer.price = price;
}

buyoutcome buyshares(gamestate& state, buyoffer& offer, messages& out) {
  if (offer.closed) return buyoutcome::ignored;
  // Half a number such as "5abc" is not a quantity.
  if (readnumber(offer.quantity) <= 0 || !readsasonenumber(offer.quantity)) return buyoutcome::ignored;
  const double quantity = std::floor(readnumber(offer.quantity));
  offer.quantity = plainform(quantity);

  const double price = state.prices[offer.row - 1];
  if (price <= 0) {
    out.shownote({messageid::nopricetobuy, {}});
    return buyoutcome::refused;
  }
  const double cost = price * quantity;
  if (cost > state.cashorzero()) {
    out.shownote({messageid::notenoughmoney, {}});
    return buyoutcome::refused;
  }
  state.cash = state.cashorzero() - cost;
  state.shares[offer.row - 1] += quantity;
  showshares(state);
  state.stockvalue = state.stockvalueorzero() + quantity * offer.price;
  offer.closed = true;
  return buyoutcome::bought;
}

}  // namespace cashvale
