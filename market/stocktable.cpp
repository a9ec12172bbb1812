// The thirty stocks of the board, in row order.
#include "market/stocktable.h"

#include <cassert>

namespace cashvale {

// Holds the board's fixed stock data and hands out entries by row number. An entry's place in the
// list is its row: stock(1) reads index 0, opening at 42, and stock(30) reads index 29, opening at
// 35. Reordering entries therefore changes which stock a row number means, and a new entry needs
// rowcount raised with it.
const std::array<stockinfo, rowcount> stocktable = {{
    {"ALD", "Allied-Signal Inc.", 42, 4},
    {"AA", "Aluminum Co. of America", 79, 4},
    {"AXP", "American Express", 82, 2},
    {"T ", "AT&T", 47, 3},
    {"BA", "Boeing Co.", 53, 4},
    {"CAT", "Caterpillar Inc.", 58, 4},
    {"CHV", "Chevron Corp.", 87, 1},
    {"KO", "Coca-Cola Co.", 58, 1},
    {"DIS", "Disney Co.", 83, 2},
    {"DD", "DuPont", 56, 2},
    {"EK", "Eastman Kodak", 62, 1},
    {"XON", "Exxon Corp.", 65, 1},
    {"GE", "General Eletric", 70, 4},
    {"GM", "General Motors", 70, 4},
    {"GT", "Goodyear Tire & Rub", 68, 4},
    {"HWP", "Hewlett-Packard Co.", 66, 3},
    {"IBM", "International Business Machines", 97, 3},
    {"IP", "International Paper", 56, 1},
    {"JNJ", "Johnson and Johnson", 59, 1},
    {"MCD", "McDonald's Corp.", 47, 1},
    {"MRK", "Merck & Co.", 94, 4},
    {"MMM", "Minnesota Mining/Mfg.", 93, 4},
    {"JPM", "Morgan (J.P.)", 118, 4},
    {"MO", "Philip Morris Cos.", 40, 2},
    {"PG", "Procter and Gamble", 71, 2},
    {"S", "Sear, Roebuck", 45, 1},
    {"TRV", "Travelers Group Inc.", 73, 2},
    {"UK", "Union Carbide", 49, 2},
    {"UTX", "United Technologies", 79, 3},
    {"WMT", "Wal-Mart Stores Inc.", 35, 1},
}};

const stockinfo& stock(int row) {
  // With NDEBUG defined this check compiles to nothing, so keeping row within 1..30 is the
  // caller's duty.
  assert(row >= 1 && row <= rowcount);
  return stocktable[row - 1];
}

}  // namespace cashvale
