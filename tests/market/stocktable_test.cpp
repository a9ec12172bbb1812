// The fixed stock table.
#include "market/stocktable.h"

#include <gtest/gtest.h>

namespace cashvale {
namespace {

TEST(StockTable, FirstAndLastRowsAreWhereTheListsPutThem) {
  EXPECT_EQ(stock(1).symbol, "ALD");
  EXPECT_EQ(stock(1).openingprice, 42);
  EXPECT_EQ(stock(30).symbol, "WMT");
  EXPECT_EQ(stock(30).company, "Wal-Mart Stores Inc.");
  EXPECT_EQ(stock(30).openingprice, 35);
}

TEST(StockTable, RowFourSymbolKeepsItsTrailingBlank) { EXPECT_EQ(stock(4).symbol, "T "); }

TEST(StockTable, GroupsHoldTheirRows) {
  const std::array<std::vector<int>, 4> rowsofgroup = {{
      {7, 8, 11, 12, 18, 19, 20, 26, 30},
      {3, 9, 10, 24, 25, 27, 28},
      {4, 16, 17, 29},
      {1, 2, 5, 6, 13, 14, 15, 21, 22, 23},
  }};
  for (int group = 1; group <= 4; ++group)
    for (int row : rowsofgroup[group - 1]) EXPECT_EQ(stock(row).group, group) << "row " << row;
}

}  // namespace
}  // namespace cashvale
