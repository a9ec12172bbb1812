// The objectives, promotions, victory and game over.
#include "market/objectives.h"

#include <gtest/gtest.h>

#include "market/newgame.h"
#include "support/freshgame.h"
#include "support/loggingmessagesandtunes.h"

namespace cashvale {
namespace {

using cashvale::testkit::loggingmessagesandtunes;

TEST(Objective, TellsTheObjectiveOfEachLevel) {
  const std::pair<int, const char*> cases[] = {
      {1,
       "Your objective is to get $2000 in cash, after paying back your loan, to prove yourself.  You will have "
       "100 days."},
      {2,
       "Your objective is to get $10000 in cash, after paying back your loan, for your new car.  You will have "
       "150 days."},
      {3,
       "Your objective is to get $50000 in cash, after paying back your loan, for your a downpayment on your new "
       "house.  You will have 200 days."},
      {0, "Your objective is to "},
      {4, "Your objective is to "},
      {-1, "Your objective is to "},
  };
  for (const auto& [level, text] : cases) {
    gamestate state;
    state.level = static_cast<std::int16_t>(level);
    loggingmessagesandtunes out;
    tellobjective(state, out);
    ASSERT_EQ(out.notes.size(), 1u);
    EXPECT_EQ(out.notes[0], text) << "level " << level;
  }
}

struct periodcase {
  // Becomes part of the test's name, so it must be unique in the table and use only characters
  // googletest allows there.
  const char* name;
  std::int16_t level;
  // No value means a blank cash field, which is displayed as an empty text and meets no objective.
  std::optional<double> cash;
  std::optional<std::int16_t> loan;
  double sharesheld;
  nextstep expected;
  std::int16_t levelafter;
  std::string cashafter;
  std::string daysafter;
};

class EndOfPeriod : public testing::TestWithParam<periodcase> {};

TEST_P(EndOfPeriod, DecidesWhatComesNext) {
  const periodcase& c = GetParam();
  gamestate state;
  loggingmessagesandtunes out;
  cashvale::testkit::startfreshgame(state, out);
  out.mainplays = 0;
  state.level = c.level;
  state.cash = c.cash;
  state.loan = c.loan;
  state.shares[0] = c.sharesheld;
  state.daysleft = 0;
  out.answers = {false};
  EXPECT_EQ(nodays(state, out), c.expected);
  EXPECT_EQ(state.level, c.levelafter);
  EXPECT_EQ(cashdisplay(state), c.cashafter);
  EXPECT_EQ(daysleftdisplay(state), c.daysafter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndOfPeriod,
    testing::Values(
        periodcase{"ExactlyTwoThousandPromotes", 1, 2000, std::nullopt, 0, nextstep::stay, 2, "2000", "150"},
        periodcase{"RepaidLoanPromotes", 1, 2500, 0, 0, nextstep::stay, 2, "2500", "150"},
        periodcase{"OneDollarShortEnds", 1, 1999, std::nullopt, 0, nextstep::endprogram, 1, "1999", "0"},
        periodcase{"LoanOutstandingEnds", 1, 5000, 1, 0, nextstep::endprogram, 1, "5000", "0"},
        periodcase{"SharesNeverCount", 1, 100, std::nullopt, 1000, nextstep::endprogram, 1, "100", "0"},
        periodcase{"BlankCashEnds", 1, std::nullopt, std::nullopt, 0, nextstep::endprogram, 1, "", "0"},
        periodcase{"LevelTwoPaysForTheCar", 2, 10000, 0, 0, nextstep::stay, 3, "0", "200"},
        periodcase{"LevelTwoShortEnds", 2, 9999, std::nullopt, 0, nextstep::endprogram, 2, "9999", "0"},
        periodcase{"LevelThreeWins", 3, 50000, std::nullopt, 0, nextstep::showcredits, 3, "50000", "0"},
        periodcase{"LevelThreeWithLoanEnds", 3, 90000, 1, 0, nextstep::endprogram, 3, "90000", "0"},
        periodcase{"LevelZeroIsGameOver", 0, 90000, std::nullopt, 0, nextstep::endprogram, 0, "90000", "0"},
        periodcase{"LevelFourIsGameOver", 4, 90000, std::nullopt, 0, nextstep::endprogram, 4, "90000", "0"}),
    [](const testing::TestParamInfo<periodcase>& info) { return std::string(info.param.name); });

TEST(EndOfPeriod, PromotionNotesNameTheNextObjective) {
  gamestate state;
  loggingmessagesandtunes out;
  state.level = 1;
  state.cash = 2000;
  nodays(state, out);
  state.cash = 10000;
  nodays(state, out);
  ASSERT_EQ(out.notes.size(), 2u);
  EXPECT_EQ(out.notes[0],
            "Congratulations you have met objective #1\r\nYou now must make $10,000 for a new car.  You will have 150 "
            "days.");
  EXPECT_EQ(out.notes[1],
            "Congratulations you have met objective #2\r\nYou now must make $50,000 for a downpayment on your new "
            "house. You will have 200 days.");
  EXPECT_TRUE(out.questions.empty());
}

TEST(EndOfPeriod, GameOverAsksToPlayAgain) {
  gamestate state;
  loggingmessagesandtunes out;
  out.answers = {true};
  EXPECT_EQ(nodays(state, out), nextstep::playagain);
  ASSERT_EQ(out.questions.size(), 1u);
  EXPECT_EQ(out.questions[0], "Sorry you have not met your objective.\r\nGAME OVER\r\n\r\nDo you wish to play again?");
  EXPECT_TRUE(out.notes.empty());
}

TEST(EndOfPeriod, VictoryLeavesTheNoteToTheWindowsAfterTheCreditsOpen) {
  gamestate state;
  loggingmessagesandtunes out;
  state.level = 3;
  state.cash = 50000;
  EXPECT_EQ(nodays(state, out), nextstep::showcredits);
  EXPECT_TRUE(out.notes.empty());
  announcevictory(out);
  ASSERT_EQ(out.notes.size(), 1u);
  EXPECT_EQ(out.notes[0],
            "Congratualtions you have beaten this version of Ca$hvale!!!  Check for a new version with more levels.");
}

}  // namespace
}  // namespace cashvale
