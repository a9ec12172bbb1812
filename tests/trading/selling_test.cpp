// Selling a whole holding.
#include "trading/selling.h"

#include <gtest/gtest.h>

#include "market/newgame.h"
#include "support/freshgame.h"
#include "support/gamepicture.h"
#include "support/loggingmessagesandtunes.h"

namespace cashvale {
namespace {

using cashvale::testkit::loggingmessagesandtunes;
using cashvale::testkit::setfrompicture;

class Selling : public testing::Test {
 protected:
  Selling() {
    cashvale::testkit::startfreshgame(state, out);
    out.mainplays = 0;
  }
  gamestate state;
  loggingmessagesandtunes out;
};

TEST_F(Selling, SellsTheWholeHoldingAtTheCurrentPrice) {
  // Thirty shares: ten, tripled by a split.
  setfrompicture(state, R"(
    cash 10   stock 3000
    ALD  price 100  held 30
  )");
  sellall(state, 1, out);
  EXPECT_EQ(cashdisplay(state), "3010");
  EXPECT_EQ(stockvaluedisplay(state), "0");
  EXPECT_EQ(state.shares[0], 0);
  EXPECT_EQ(state.board.numberofshares.substr(0, 4), " 0\r\n");
  EXPECT_EQ(out.mainplays, 1);
  EXPECT_TRUE(out.notes.empty());
}

TEST_F(Selling, NothingHeldStillPlaysAndTurnsBlanksIntoZero) {
  sellall(state, 30, out);
  EXPECT_EQ(cashdisplay(state), "0");
  EXPECT_EQ(stockvaluedisplay(state), "0");
  EXPECT_EQ(out.mainplays, 1);
}

TEST_F(Selling, PricesOfZeroOrBelowSellAtThatPrice) {
  const std::pair<double, const char*> cases[] = {{0, "100"}, {-3, "70"}};
  for (const auto& [price, cashafter] : cases) {
    // Each pass sets the holding again because the sale before it emptied it. At -3 the ten shares
    // cost money: 100 - 30 = 70.
    state.cash = 100;
    state.shares[0] = 10;
    state.prices[0] = price;
    state.stockvalue = 10 * price;
    sellall(state, 1, out);
    EXPECT_EQ(cashdisplay(state), cashafter) << "price " << price;
    EXPECT_EQ(stockvaluedisplay(state), "0");
  }
}

}  // namespace
}  // namespace cashvale
