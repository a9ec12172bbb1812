// The tests' pictures of a game set exactly the fields they show, and refuse what they do not know.
#include "support/gamepicture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace cashvale {
namespace {

using testkit::setfrompicture;

TEST(GamePicture, SetsTheFieldsItShowsAndKeepsTheRest) {
  gamestate state;
  state.prices[1] = 79;
  state.shares[29] = 3;
  setfrompicture(state, R"(
    cash 10   stock 3000   days 55   objective 2   loan 1
    ALD  price 301  last 100  held 10
    T    held 4
  )");
  EXPECT_EQ(state.cash, 10);
  EXPECT_EQ(state.stockvalue, 3000);
  EXPECT_EQ(state.daysleft, 55);
  EXPECT_EQ(state.level, 2);
  EXPECT_EQ(state.loan, 1);
  EXPECT_EQ(state.prices[0], 301);
  EXPECT_EQ(state.lastprices[0], 100);
  EXPECT_EQ(state.shares[0], 10);
  EXPECT_EQ(state.shares[3], 4) << "a symbol with a blank after it, as \"T \", is named without it";
  EXPECT_EQ(state.prices[1], 79);
  EXPECT_EQ(state.shares[29], 3);

  setfrompicture(state, "cash blank   stock blank   loan blank");
  EXPECT_FALSE(state.cash.has_value());
  EXPECT_FALSE(state.stockvalue.has_value());
  EXPECT_FALSE(state.loan.has_value());
}

TEST(GamePicture, RefusesWhatItDoesNotKnow) {
  for (const char* picture : {"cahs 10", "cash", "cash ten", "ALD price", "ALD cash 10", "held 10", "XYZ held 10"}) {
    gamestate state;
    EXPECT_THROW(setfrompicture(state, picture), std::invalid_argument) << picture;
  }
}

}  // namespace
}  // namespace cashvale
