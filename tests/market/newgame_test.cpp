// A new game's opening state, board and welcome note; the board after a load.
#include "market/newgame.h"

#include <gtest/gtest.h>

#include "market/board.h"
#include "support/gamepicture.h"
#include "support/loggingmessagesandtunes.h"

namespace cashvale {
namespace {

using cashvale::testkit::loggingmessagesandtunes;
using cashvale::testkit::setfrompicture;

// Checks what newgame, restart, showboard and showshares leave in the state and on the board.
// Columns are single strings with CR LF after each row, so the helpers build whole expected
// columns for one comparison. The same recorder is passed to newgame twice, and it collects both
// the tune requests and the notes. The Board tests call newgame first for known opening prices,
// then change a few fields by hand before the call under test.
std::string columnof(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

std::string repeatedline(const char* line) {
  std::string text;
  for (int row = 1; row <= rowcount; ++row) text += std::string(line) + "\r\n";
  return text;
}

class NewGame : public testing::Test {
 protected:
  gamestate state;
  loggingmessagesandtunes out;
};

TEST_F(NewGame, BoardShowsOpeningPricesAndNothingHeld) {
  newgame(state, out, out);
  // The blank before each number is where a minus sign would stand, so it belongs to the expected
  // text.
  const std::string prices = columnof({" 42", " 79", " 82",  " 47", " 53", " 58", " 87", " 58", " 83", " 56",
                                       " 62", " 65", " 70",  " 70", " 68", " 66", " 97", " 56", " 59", " 47",
                                       " 94", " 93", " 118", " 40", " 71", " 45", " 73", " 49", " 79", " 35"});
  EXPECT_EQ(state.board.newprice, prices);
  EXPECT_EQ(state.board.lastprice, prices);
  EXPECT_EQ(state.board.changeofprice, repeatedline(" 0"));
  EXPECT_EQ(state.board.numberofshares, repeatedline(" 0"));
  // Cash and stock value are unset in a new game, which shows as empty text and not as "0".
  EXPECT_EQ(cashdisplay(state), "");
  EXPECT_EQ(stockvaluedisplay(state), "");
  EXPECT_EQ(daysleftdisplay(state), "100");
  EXPECT_EQ(state.level, 1);
}

TEST_F(NewGame, ClearsAPreviousGameButKeepsTheSectorFactors) {
  // Each field gets a value no new game has, so that anything newgame fails to reset shows up
  // below.
  state.prices.fill(500);
  state.shares.fill(7);
  state.cash = 1234;
  state.stockvalue = 99;
  state.daysleft = 3;
  state.level = 3;
  state.loan = 1;
  state.factors.group1 = 7.5f;
  state.factors.group4 = 12.25f;
  newgame(state, out, out);
  EXPECT_EQ(state.prices[29], 35);
  EXPECT_EQ(state.shares[0], 0);
  EXPECT_FALSE(state.cash.has_value());
  EXPECT_FALSE(state.stockvalue.has_value());
  EXPECT_FALSE(state.loan.has_value());
  EXPECT_FALSE(state.hasloan());
  EXPECT_EQ(state.daysleft, 100);
  EXPECT_EQ(state.level, 1);
  EXPECT_EQ(state.factors.group1, 7.5f);
  EXPECT_EQ(state.factors.group4, 12.25f);
  // Group 2 was never set above, and it stays empty: newgame neither clears the factors nor draws
  // new ones.
  EXPECT_FALSE(state.factors.group2.has_value());
}

TEST_F(NewGame, AsksForTheMainTuneThenGreets) {
  newgame(state, out, out);
  EXPECT_EQ(out.mainplays, 1);
  ASSERT_EQ(out.notes.size(), 1u);
  const std::string expected =
      "                                      Welcome to Ca$hvale\r\n"
      "                                                 Version 1.1\r\n"
      "                                     Created By: Quorvane\r\n"
      "\r\n"
      "You are a ca$hvale investor.  You now need to prove yourslef.  Aquire a loan from the bank, and make "
      "$2000 dolars after paying back your loan. You have 100 days.";
  EXPECT_EQ(out.notes[0], expected);
}

TEST(Board, RestartWithNothingHeldShowsAZeroStockValue) {
  gamestate state;
  loggingmessagesandtunes out;
  newgame(state, out, out);
  state.prices[0] = 50;
  restart(state);
  EXPECT_EQ(stockvaluedisplay(state), "0");
  EXPECT_EQ(state.lastprices[0], 50);
  EXPECT_EQ(state.board.changeofprice, repeatedline(" 0"));
}

TEST(Board, RestartSumsHoldingsAtCurrentPrices) {
  gamestate state;
  loggingmessagesandtunes out;
  newgame(state, out, out);
  setfrompicture(state, R"(
    ALD  price 42  held 10
    WMT  price 35  held 3
  )");
  restart(state);
  EXPECT_EQ(stockvaluedisplay(state), "525");  // 10 x 42 + 3 x 35
}

TEST(Board, ColumnsShowNegativesWithoutTheBlank) {
  gamestate state;
  loggingmessagesandtunes out;
  newgame(state, out, out);
  state.prices[0] = -2;
  showboard(state, false);
  EXPECT_EQ(state.board.newprice.substr(0, 4), "-2\r\n");
  EXPECT_EQ(state.board.changeofprice.substr(0, 5), "-44\r\n");
}

TEST(Board, ShowSharesRebuildsOnlyTheSharesColumn) {
  gamestate state;
  loggingmessagesandtunes out;
  newgame(state, out, out);
  const std::string prices = state.board.newprice;
  state.shares[1] = 23;
  state.prices[0] = 1;
  showshares(state);
  EXPECT_EQ(state.board.numberofshares.substr(0, 9), " 0\r\n 23\r\n");
  EXPECT_EQ(state.board.newprice, prices);
  EXPECT_FALSE(state.stockvalue.has_value());
}

}  // namespace
}  // namespace cashvale
