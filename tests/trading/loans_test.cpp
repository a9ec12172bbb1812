// Taking and repaying the loan.
#include "trading/loans.h"

#include <gtest/gtest.h>

#include "market/newgame.h"
#include "support/freshgame.h"
#include "support/loggingmessagesandtunes.h"

namespace cashvale {
namespace {

using cashvale::testkit::loggingmessagesandtunes;

class Loans : public testing::Test {
 protected:
  Loans() { cashvale::testkit::startfreshgame(state, out); }
  gamestate state;
  loggingmessagesandtunes out;
};

// The note here is its first line; the reminder that follows is the same at each level and is
// added in the test.
struct grantcase {
  std::int16_t level;
  const char* cashafter;
  const char* note;
};

class LoanGrant : public Loans, public testing::WithParamInterface<grantcase> {};

TEST_P(LoanGrant, LendsTheLevelsSumOnABlankCash) {
  state.level = GetParam().level;
  getloan(state, out);
  EXPECT_EQ(cashdisplay(state), GetParam().cashafter);
  EXPECT_TRUE(state.hasloan());
  ASSERT_EQ(out.notes.size(), 1u);
  EXPECT_EQ(out.notes[0], std::string(GetParam().note) + "\r\nRemember to pay it back before your days run out.");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoanGrant,
    testing::Values(grantcase{1, "1000", "Because of your poor credit you can only be authorised for a $1000 loan."},
                    grantcase{2, "2000", "The largest loan you qualify for is $2000"},
                    grantcase{3, "7500", "The largest loan you qualify for is $7500"}));

// The cash stays at 1000 after the second call, so the refusal comes before any money is added.
TEST_F(Loans, ASecondLoanIsRefused) {
  getloan(state, out);
  getloan(state, out);
  EXPECT_EQ(cashdisplay(state), "1000");
  ASSERT_EQ(out.notes.size(), 2u);
  EXPECT_EQ(out.notes[1], "You already have a loan. You have to pay back your first loan before you can get another.");
}

// A level with no sum of its own does nothing at all: no loan, no note, and the cash stays blank.
TEST_F(Loans, NoLoanOutsideTheThreeLevels) {
  state.level = 4;
  getloan(state, out);
  EXPECT_FALSE(state.hasloan());
  EXPECT_EQ(cashdisplay(state), "");
  EXPECT_TRUE(out.notes.empty());
}

TEST_F(Loans, RepayingWithNoLoanSaysSo) {
  payloan(state, out);
  ASSERT_EQ(out.notes.size(), 1u);
  EXPECT_EQ(out.notes[0], "You dont have a loan to pay back.");
  // A loan of 0 counts as none, just as a new game's does.
  state.loan = 0;
  payloan(state, out);
  EXPECT_EQ(out.notes.size(), 2u);
  EXPECT_TRUE(out.questions.empty());
}

struct repaycase {
  std::int16_t level;
  double cash;
  bool answer;
  const char* cashafter;
  bool loanafter;
  const char* note;      // shortfall note, or empty
  const char* question;  // first line of the question, or empty
};

class Repayment : public Loans, public testing::WithParamInterface<repaycase> {};

// The loan is set to a bare 1, so the sum due comes from the level and not from that field. The
// cash is checked first: on a shortfall the note appears, no question is asked and the queued
// answer goes unused.
TEST_P(Repayment, NeedsMoreThanTheRepaymentAndAYes) {
  const repaycase& c = GetParam();
  state.level = c.level;
  state.loan = 1;
  state.cash = c.cash;
  out.answers = {c.answer};
  payloan(state, out);
  EXPECT_EQ(cashdisplay(state), c.cashafter);
  EXPECT_EQ(state.hasloan(), c.loanafter);
  if (*c.note) {
    ASSERT_EQ(out.notes.size(), 1u);
    EXPECT_EQ(out.notes[0], c.note);
  } else {
    EXPECT_TRUE(out.notes.empty());
  }
  if (*c.question) {
    ASSERT_EQ(out.questions.size(), 1u);
    EXPECT_EQ(out.questions[0], std::string(c.question) + "\r\nAre you ready to pay back your loan?");
  } else {
    EXPECT_TRUE(out.questions.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Repayment,
    testing::Values(repaycase{1, 1150, true, "1150", true,
                              "You don't have enouph money to pay back you loan with intrest ($1150).", ""},
                    repaycase{1, 1151, true, "1", false, "", "After intrest you owe the bank $1150"},
                    repaycase{1, 1151, false, "1151", true, "", "After intrest you owe the bank $1150"},
                    repaycase{2, 2300, true, "2300", true,
                              "You don't have enouph money to pay back you loan with intrest ($2300).", ""},
                    repaycase{2, 5000, true, "2700", false, "", "After intrest you owe the bank $2300"},
                    repaycase{3, 8000, true, "8000", true,
                              "You don't have enouph money to pay back you loan with intrest ($8000).", ""},
                    repaycase{3, 8001, true, "1", false, "", "After intrest you owe the bank $8000"},
                    repaycase{5, 9999, true, "9999", true, "", ""}));

TEST_F(Loans, NewGameAfterAnUnpaidLoanAllowsANewLoan) {
  getloan(state, out);
  cashvale::testkit::startfreshgame(state, out);
  getloan(state, out);
  EXPECT_EQ(cashdisplay(state), "1000");
  EXPECT_EQ(out.notes.size(), 1u);
}

}  // namespace
}  // namespace cashvale
