// The fixed stock table: what holds across its rows. The opening prices and the
// symbols are checked where they are shown, by the new game's board and the lists.
#include "market/stocktable.h"

#include <gtest/gtest.h>
#include <set>

namespace cashvale {
namespace {

TEST(StockTable, GroupsHoldNineSevenFourAndTenRows) {
  std::array<int, 4> rowsofgroup{};
  for (int row = 1; row <= rowcount; ++row) {
    ASSERT_GE(stock(row).group, 1) << "row " << row;
    ASSERT_LE(stock(row).group, 4) << "row " << row;
    ++rowsofgroup[stock(row).group - 1];
  }
  EXPECT_EQ(rowsofgroup, (std::array<int, 4>{9, 7, 4, 10}));
}

TEST(StockTable, SymbolsAreDistinctAndFitTheLists) {
  std::set<std::string_view> seen;
  for (int row = 1; row <= rowcount; ++row) {
    EXPECT_TRUE(seen.insert(stock(row).symbol).second) << "row " << row << " repeats " << stock(row).symbol;
    EXPECT_LE(stock(row).symbol.size(), 3u) << "row " << row;
    EXPECT_FALSE(stock(row).company.empty()) << "row " << row;
  }
}

}  // namespace
}  // namespace cashvale
