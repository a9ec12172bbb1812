// The state of the game in progress, and the board texts built from it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "market/pricehistory.h"
#include "market/stocktable.h"

namespace cashvale {

using rowvalues = std::array<double, rowcount>;  // index 0 is row 1

// The four value columns of the board; each is thirty lines ending in CR LF.
struct boardtexts {
  std::string lastprice;
  std::string newprice;
  std::string changeofprice;
  std::string numberofshares;

  bool operator==(const boardtexts&) const = default;
};

// The price factor of each sector group. Unset until the first draw of the
// program's run; an unset factor counts as 0.
struct sectorfactors {
  std::optional<float> group1, group2, group3, group4;

  std::optional<float>& ofgroup(int group);
  float valueofgroup(int group) const;

  bool operator==(const sectorfactors&) const = default;
};

struct gamestate {
  rowvalues prices{};                // current prices
  rowvalues lastprices{};            // prices at the start of the last advance, after any split
  rowvalues shares{};                // holdings
  std::optional<double> cash;        // cash; empty while blank
  std::optional<double> stockvalue;  // stock value; empty while blank
  double daysleft = 100;
  std::int16_t level = 1;
  std::optional<std::int16_t> loan;  // 1 while a loan is outstanding
  // Kept through a new game and a load: they belong to the program's run.
  sectorfactors factors;
  // Rebuilt from the fields above by a new game, a load and every day advance.
  boardtexts board;
  // What the prices have been this game; not saved: a load starts it anew.
  pricehistory history;

  bool hasloan() const { return loan == 1; }
  // Blank counts as 0 in every calculation.
  double cashorzero() const { return cash.value_or(0); }
  double stockvalueorzero() const { return stockvalue.value_or(0); }
  double change(int row) const { return prices[row - 1] - lastprices[row - 1]; }

  // Every field, the board texts and the price history included.
  bool operator==(const gamestate&) const = default;
};

// What the status panel shows: the plain form, or empty while blank.
std::string cashdisplay(const gamestate& state);
std::string stockvaluedisplay(const gamestate& state);
std::string daysleftdisplay(const gamestate& state);

}  // namespace cashvale
