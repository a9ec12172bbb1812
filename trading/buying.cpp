// The purchase: cash into shares at the current price.
#include "trading/buying.h"

#include <cmath>

#include "market/board.h"
#include "market/numbers.h"

namespace cashvale {
namespace {

bool isblank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isblank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isblank(text.back())) text.remove_suffix(1);
  return text;
}

bool isdigitofbase(char c, int base) {
  if (c >= '0' && c <= '9') return c - '0' < base;
  if (base == 16) return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  return false;
}

bool isradixtext(std::string_view text) {
  if (text.size() < 3 || text[0] != '&') return false;
  const char prefix = text[1];
  const int base = (prefix == 'H' || prefix == 'h') ? 16 : (prefix == 'O' || prefix == 'o') ? 8 : 0;
  if (base == 0) return false;
  for (char c : text.substr(2))
    if (!isdigitofbase(c, base)) return false;
  return true;
}

bool isdecimaltext(std::string_view text) {
  std::size_t i = 0;
  auto digitsfrom = [&] {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = digitsfrom();
  if (i < text.size() && text[i] == '.') {
    ++i;
    digits += digitsfrom();
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digitsfrom() == 0) return false;
  }
  return i == text.size();
}

}  // namespace

bool iswhollynumeric(std::string_view text) {
  text = trimmed(text);
  return isdecimaltext(text) || isradixtext(text);
}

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
