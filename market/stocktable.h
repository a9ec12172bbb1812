// The fixed table of the thirty stocks. Row numbers 1..30 identify a stock everywhere.
#pragma once

#include <array>
#include <string_view>

namespace cashvale {

inline constexpr int rowcount = 30;

struct stockinfo {
  std::string_view symbol;
  std::string_view company;
  double openingprice;
  int group;  // sector group 1..4, which picks the day advance's price factor
};

// Row 1 is at index 0.
extern const std::array<stockinfo, rowcount> stocktable;

// The row's entry, for a row number 1..30.
const stockinfo& stock(int row);

}  // namespace cashvale
