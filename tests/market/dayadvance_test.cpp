// The day advance: draw order, price moves, splits, the board and the last days.
#include "market/dayadvance.h"

#include <gtest/gtest.h>

#include "market/clockrandom.h"
#include "market/newgame.h"
#include "market/numbers.h"
#include "support/freshgame.h"
#include "support/gamepicture.h"
#include "support/loggingmessagesandtunes.h"
#include "support/scriptedrandom.h"

namespace cashvale {
namespace {

using cashvale::testkit::loggingmessagesandtunes;
using cashvale::testkit::scriptedrandom;
using cashvale::testkit::setfrompicture;

class DayAdvance : public testing::Test {
 protected:
  DayAdvance() { cashvale::testkit::startfreshgame(state, out); }
  std::string line(const std::string& column, int row) {
    std::size_t start = 0;
    for (int r = 1; r < row; ++r) start = column.find("\r\n", start) + 2;
    return column.substr(start, column.find("\r\n", start) - start);
  }

  gamestate state;
  loggingmessagesandtunes out;
};

TEST_F(DayAdvance, TenthDayDrawsFactorsAndAFreshGroupTwoFactorPerRow) {
  scriptedrandom random;
  nextday(state, random, out);
  // Four sector factors, one more factor for each of the 7 group-2 rows, and a move for each of
  // the 30 rows: 41 draws. The day is judged by the count before it drops, here 100.
  EXPECT_EQ(random.draws, 4 + 7 + 30);
  EXPECT_EQ(random.reseeds, 1);
  random.draws = 0;
  nextday(state, random, out);  // 99 is not a tenth day
  EXPECT_EQ(random.draws, 30);
}

TEST_F(DayAdvance, DrawsComeInTheirFixedOrder) {
  scriptedrandom random(0.0f);
  // The four factors, then row 1 (group 4), row 2 (group 4), then row 3 (group 2) draws its factor first.
  random.script = {0.5f, 0.0f, 0.0f, 0.0f, 0.25f, 0.5f, 0.8f, 0.75f};
  nextday(state, random, out);
  EXPECT_FLOAT_EQ(*state.factors.group1, 9.5f);
  EXPECT_FLOAT_EQ(*state.factors.group3, 6.0f);
  EXPECT_FLOAT_EQ(*state.factors.group4, 6.0f);
  EXPECT_EQ(state.change(1), -2);  // 0.25 x 6 - 4 = -2.5
  EXPECT_EQ(state.change(2), -1);  // 0.5 x 6 - 4 = -1
  EXPECT_EQ(state.change(3), 3);   // factor 0.8 x 5 + 6 = 10; 0.75 x 10 - 4 = 3.5
}

TEST_F(DayAdvance, EachGroupTwoRowMovesByItsOwnFactorAndTheLastOneStays) {
  scriptedrandom random(0.9f);
  // The 37 draws before row 28's factor are the 4 sector factors, the moves of rows 1 to 27, and
  // the factors of the 6 earlier group-2 rows.
  for (int i = 0; i < 37; ++i) random.script.push_back(0.9f);
  random.script.push_back(0.6f);  // draw 38 is row 28's factor: 0.6 x 5 + 6 = 9
  nextday(state, random, out);
  EXPECT_EQ(state.change(27), 5);  // 0.9 x 10.5 - 4 = 5.45
  EXPECT_EQ(state.change(28), 4);  // 0.9 x 9 - 4 = 4.1
  // The group has one stored factor, which each group-2 row overwrites in turn, so row 28's value
  // is what remains after the day.
  EXPECT_FLOAT_EQ(*state.factors.group2, 9.0f);
}

struct movecase {
  float factordraw;  // the group-1 factor is this draw x 7 + 6
  float movedraw;
  double expectedmove;
};

class PriceMove : public testing::TestWithParam<movecase> {};

TEST_P(PriceMove, TruncatesTowardZeroInSinglePrecision) {
  gamestate state;
  loggingmessagesandtunes out;
  newgame(state, out, out);
  scriptedrandom random(0.0f);
  // Row 7 (group 1) is the first group-1 row; every draw before it is 0.
  random.script = {GetParam().factordraw, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, GetParam().movedraw};
  nextday(state, random, out);
  EXPECT_EQ(state.prices[6] - 87, GetParam().expectedmove);
  EXPECT_EQ(state.change(7), GetParam().expectedmove);
}

INSTANTIATE_TEST_SUITE_P(Cases, PriceMove,
                         testing::Values(movecase{0.5f, 0.25f, -1},         // 9.5 x 0.25 - 4 = -1.625
                                         movecase{0.5f, 0.9f, 4},           // 9.5 x 0.9 - 4 = 4.55
                                         movecase{0.5f, 0.0f, -4},          // only a draw of 0 gives -4
                                         movecase{0.5f, 0.5f, 0},           // 0.75 truncates to 0
                                         movecase{0.5f, 0.35f, 0},          // -0.675 truncates to 0
                                         movecase{0.0f, 0.99999994f, 1}));  // 6 x (1 - 2^-24) - 4 is just below 2

struct splitcase {
  const char* name;
  double price;
  double lastprice;  // after any split
  double priceafter;
  double sharesafter;
};

class Split : public DayAdvance, public testing::WithParamInterface<splitcase> {};

TEST_P(Split, ComesBeforeTheMoveAndOnlyAboveThreeHundred) {
  const splitcase& c = GetParam();
  state.prices[0] = c.price;
  state.shares[0] = 10;
  // 55 is not a tenth day, so the factor set on the next line is not drawn anew: 0.9 x 9.5 - 4 =
  // 4.55, a move of 4.
  state.daysleft = 55;
  state.factors.group4 = 9.5f;
  scriptedrandom random(0.9f);  // every move is +4
  nextday(state, random, out);
  EXPECT_EQ(state.prices[0], c.priceafter);
  EXPECT_EQ(state.lastprices[0], c.lastprice);
  EXPECT_EQ(state.shares[0], c.sharesafter);
  EXPECT_EQ(line(state.board.lastprice, 1), columnform(c.lastprice));
  EXPECT_EQ(line(state.board.changeofprice, 1), " 4");
  EXPECT_EQ(line(state.board.numberofshares, 1), columnform(c.sharesafter));
}

INSTANTIATE_TEST_SUITE_P(Cases, Split,
                         testing::Values(splitcase{"AboveThreeHundred", 301, 100, 104, 30},
                                         splitcase{"ExactlyThreeHundred", 300, 300, 304, 10},
                                         splitcase{"OnceEvenFromNineHundredAndThree", 903, 301, 305, 30}),
                         [](const testing::TestParamInfo<splitcase>& info) { return std::string(info.param.name); });

TEST_F(DayAdvance, UnsetFactorsMoveEveryPriceDownByFour) {
  state.daysleft = 57;  // as after a load early in the program's run
  scriptedrandom random(0.9f);
  nextday(state, random, out);
  // An unset factor counts as 0, so the move is 0 x 0.9 - 4 = -4 whatever the draw. Group-2 rows
  // are no exception, as they draw their own factor only on a tenth day.
  for (int row = 1; row <= rowcount; ++row) EXPECT_EQ(state.change(row), -4) << "row " << row;
  EXPECT_FALSE(state.factors.group1.has_value());
}

TEST_F(DayAdvance, PricesHaveNoFloor) {
  state.prices[0] = 2;
  state.daysleft = 57;
  scriptedrandom random;
  nextday(state, random, out);
  EXPECT_EQ(state.prices[0], -2);
  EXPECT_EQ(line(state.board.newprice, 1), "-2");
}

TEST_F(DayAdvance, StockValueIsRecomputedFromHoldingsWhateverTradesDidBefore) {
  setfrompicture(state, R"(
    stock 123456
    ALD  held 5
    WMT  held 2
  )");  // the stock value drifted through trades at stale prices
  scriptedrandom random;
  nextday(state, random, out);
  EXPECT_EQ(*state.stockvalue, 5 * state.prices[0] + 2 * state.prices[29]);
  EXPECT_EQ(stockvaluedisplay(state), plainform(5 * state.prices[0] + 2 * state.prices[29]));
}

TEST_F(DayAdvance, CountsTheDayOff) {
  scriptedrandom random;
  EXPECT_EQ(nextday(state, random, out), nextstep::stay);
  EXPECT_EQ(daysleftdisplay(state), "99");
  EXPECT_TRUE(out.notes.empty());
}

TEST_F(DayAdvance, WarnsOnTheLastDay) {
  state.daysleft = 2;
  scriptedrandom random;
  EXPECT_EQ(nextday(state, random, out), nextstep::stay);
  ASSERT_EQ(out.notes.size(), 1u);
  EXPECT_EQ(out.notes[0], "You only have 1 day left be sure you have enouph money in cash to meet your objective.");
}

TEST_F(DayAdvance, HandsOverToTheEndOfPeriodAtDayZero) {
  state.daysleft = 1;
  scriptedrandom random;
  // Answers the question put at day zero; the yes is what turns the result into playagain.
  out.answers = {true};
  EXPECT_EQ(nextday(state, random, out), nextstep::playagain);
  EXPECT_EQ(out.questions.size(), 1u);
  EXPECT_TRUE(out.notes.empty());
}

TEST(ClockRandom, DrawsStayInTheUnitInterval) {
  clockrandom random;
  random.reseed();
  for (int i = 0; i < 100000; ++i) {
    const float draw = random.draw();
    ASSERT_GE(draw, 0.0f);
    ASSERT_LT(draw, 1.0f);
  }
}

TEST(ClockRandom, ReseedsInQuickSuccessionDoNotRepeat) {
  clockrandom random;
  random.reseed();
  const float first = random.draw();
  const float second = random.draw();
  random.reseed();
  // One differing draw is enough to pass, and comparing two makes a chance match far less likely.
  // When the first differs, && skips the second draw.
  EXPECT_FALSE(random.draw() == first && random.draw() == second);
}

}  // namespace
}  // namespace cashvale
