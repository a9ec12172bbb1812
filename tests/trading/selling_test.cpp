// Selling a whole holding.
#include "trading/selling.h"

#include <gtest/gtest.h>

#include "market/newgame.h"
#include "support/recordingnotices.h"

namespace cashvale {
namespace {

using cashvale::testing::recordingnotices;

class Selling : public ::testing::Test {
 protected:
  Selling() {
    newgame(state, out);
    out.notes.clear();
    out.mainplays = 0;
  }
  gamestate state;
  recordingnotices out;
};

TEST_F(Selling, SellsTheWholeHoldingAtTheCurrentPrice) {
  state.mon = 10;
  state.shares[0] = 30;  // tripled by a split
  state.nstk[0] = 100;
  state.svalue = 3000;
  sellall(state, 1, out);
  EXPECT_EQ(mondisplay(state), "3010");
  EXPECT_EQ(svaluedisplay(state), "0");
  EXPECT_EQ(state.shares[0], 0);
  EXPECT_EQ(state.board.numberofshares.substr(0, 4), " 0\r\n");
  EXPECT_EQ(out.mainplays, 1);
  EXPECT_TRUE(out.notes.empty());
}

TEST_F(Selling, NothingHeldStillPlaysAndTurnsBlanksIntoZero) {
  sellall(state, 30, out);
  EXPECT_EQ(mondisplay(state), "0");
  EXPECT_EQ(svaluedisplay(state), "0");
  EXPECT_EQ(out.mainplays, 1);
}

TEST_F(Selling, PricesOfZeroOrBelowSellAtThatPrice) {
  const std::pair<double, const char*> cases[] = {{0, "100"}, {-3, "70"}};
  for (const auto& [price, cashafter] : cases) {
    state.mon = 100;
    state.shares[0] = 10;
    state.nstk[0] = price;
    state.svalue = 10 * price;
    sellall(state, 1, out);
    EXPECT_EQ(mondisplay(state), cashafter) << "price " << price;
    EXPECT_EQ(svaluedisplay(state), "0");
  }
}

}  // namespace
}  // namespace cashvale
