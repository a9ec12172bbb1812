// One tick of the credits roll: the lines fall in turn, hand over at 6500 twips, end at 2200.
#include "ui/credits/creditsroll.h"

#include <gtest/gtest.h>

#include "support/loggingmessagesandtunes.h"

namespace cashvale::ui {
namespace {

using cashvale::testkit::loggingmessagesandtunes;

constexpr int ticksperline = 207;
constexpr int ticksofend = 94;
constexpr int ticksofroll = 5 * ticksperline + ticksofend;

creditsroll afterticks(int ticks, loggingmessagesandtunes& out) {
  creditsroll roll;
  for (int n = 0; n < ticks; ++n) tick(roll, out);
  return roll;
}

int visiblecount(const creditsroll& roll) {
  int count = 0;
  for (const twipsbox& label : roll.lines) count += label.visible ? 1 : 0;
  return count;
}

struct checkpoint {
  int ticks;
  int showing;  // the one line that shows
  int top;      // its top in twips
  bool ended;   // the thank-you line shown and the timer off
};

class CreditsRollAfterTicks : public testing::TestWithParam<checkpoint> {};

TEST_P(CreditsRollAfterTicks, OneLineShowsWhereItsTicksHaveBroughtIt) {
  const checkpoint& expected = GetParam();
  loggingmessagesandtunes out;
  const creditsroll roll = afterticks(expected.ticks, out);
  EXPECT_EQ(visiblecount(roll), 1);
  EXPECT_TRUE(roll.lines[expected.showing].visible);
  EXPECT_EQ(roll.lines[expected.showing].top, expected.top);
  EXPECT_EQ(roll.thankyou.visible, expected.ended);
  EXPECT_EQ(roll.ticking, !expected.ended);
  EXPECT_EQ(out.victoryplays, expected.ticks);
}

INSTANTIATE_TEST_SUITE_P(
    Checkpoints, CreditsRollAfterTicks,
    testing::Values(checkpoint{0, 0, -720, false},                  // opens with line 0 above the top edge
                    checkpoint{1, 0, -685, false},                  // one drop of 35 twips
                    checkpoint{ticksperline - 1, 0, 6490, false},   // just short of the hand-over
                    checkpoint{ticksperline, 1, -720, false},       // line 0 has reached 6525 and gone
                    checkpoint{ticksperline + 1, 1, -685, false},   // line 1 falls from its own start
                    checkpoint{2 * ticksperline, 2, -720, false},   //
                    checkpoint{4 * ticksperline, 4, -720, false},   //
                    checkpoint{5 * ticksperline, 5, -1080, false},  // "THE END" starts higher
                    checkpoint{ticksofroll - 1, 5, 2175, false},    // just short of the end mark
                    checkpoint{ticksofroll, 5, 2210, true}));       // stands still with the thank-you line

TEST(CreditsRoll, EachLineLeavesAtTheHandOverAndStaysWhereItLeft) {
  loggingmessagesandtunes out;
  const creditsroll roll = afterticks(5 * ticksperline, out);
  for (int k = 0; k < 5; ++k) {
    EXPECT_FALSE(roll.lines[k].visible) << "line " << k;
    EXPECT_EQ(roll.lines[k].top, 6525) << "line " << k;
  }
}

TEST(CreditsRoll, TicksAfterTheEndChangeNothingAndPlayNothing) {
  loggingmessagesandtunes out;
  const creditsroll ended = afterticks(ticksofroll, out);
  creditsroll roll = ended;
  for (int n = 0; n < 50; ++n) tick(roll, out);
  EXPECT_EQ(out.victoryplays, ticksofroll);
  EXPECT_EQ(roll.lines[5].top, ended.lines[5].top);
  EXPECT_TRUE(roll.thankyou.visible);
}

TEST(CreditsRoll, OnlyTopsMoveAndTheThankYouLineNeverDoes) {
  loggingmessagesandtunes out;
  const creditsroll start;
  const creditsroll roll = afterticks(ticksofroll, out);
  for (std::size_t k = 0; k < roll.lines.size(); ++k) {
    EXPECT_EQ(roll.lines[k].left, start.lines[k].left);
    EXPECT_EQ(roll.lines[k].width, start.lines[k].width);
    EXPECT_EQ(roll.lines[k].height, start.lines[k].height);
  }
  EXPECT_EQ(roll.thankyou.left, start.thankyou.left);
  EXPECT_EQ(roll.thankyou.top, start.thankyou.top);
}

TEST(CreditsRoll, TheHighestVisibleLineFallsWhenSeveralShow) {
  loggingmessagesandtunes out;
  creditsroll roll;
  roll.lines[3].visible = true;
  tick(roll, out);
  EXPECT_EQ(roll.lines[3].top, -685);
  EXPECT_EQ(roll.lines[0].top, -720);
}

TEST(CreditsRoll, LineZeroFallsWhenNoOtherLineShows) {
  loggingmessagesandtunes out;
  creditsroll roll;
  roll.lines[0].visible = false;  // label 0 is not looked at: it falls even when hidden
  tick(roll, out);
  EXPECT_EQ(roll.lines[0].top, -685);
}

}  // namespace
}  // namespace cashvale::ui
