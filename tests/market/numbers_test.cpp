// The leading-number rule, the plain form and the column form.
#include "market/numbers.h"

#include <gtest/gtest.h>
#include <limits>

namespace cashvale {
namespace {

// Checks how numbers are read from text and written back, mostly through tables whose rows a
// parameterized test feeds to one function. The lenient reader takes what it can from the front of
// a text, while two stricter checks tell whether a text is one number in full and whether it is a
// whole number of acceptable size. On the writing side, the plain and column forms are held
// against the general conversion, and the plain form is fed back into the reader. The tests share
// no state, so their order does not matter.
struct readcase {
  const char* text;
  double expected;
};

class LeadingNumberRule : public testing::TestWithParam<readcase> {};

// The comparison is exact, with no tolerance. As -0 equals 0 for doubles, the "-0" case passes
// with either sign of zero.
TEST_P(LeadingNumberRule, ReadsTheLeadingNumber) {
  EXPECT_EQ(readnumber(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Cases, LeadingNumberRule,
                         testing::Values(readcase{"42", 42}, readcase{" 5", 5}, readcase{"-3", -3}, readcase{"- 3", -3},
                                         readcase{"+7", 7}, readcase{"12abc", 12}, readcase{"1,000", 1},
                                         readcase{"1 000", 1000}, readcase{"&H1F", 31}, readcase{"&hff", 255},
                                         readcase{"&O17", 15}, readcase{"&O19", 1}, readcase{"&HZ", 0},
                                         readcase{"&", 0}, readcase{"1E3", 1000}, readcase{"2.5e-1", 0.25},
                                         readcase{"1E", 1}, readcase{"1E+", 1}, readcase{"2.7", 2.7},
                                         readcase{".5", 0.5}, readcase{"5.", 5}, readcase{"1.2.3", 1.2},
                                         readcase{"", 0}, readcase{"abc", 0}, readcase{"\t\n", 0}, readcase{"-", 0},
                                         readcase{".", 0}, readcase{"-.", 0}, readcase{"\t1\n2", 12},
                                         readcase{"1E400", 0}, readcase{"-0", 0}));

// The column form is the plain form with a blank where a minus sign would stand, so 42 becomes "
// 42" and -2 stays "-2".
struct writecase {
  double value;
  const char* plain;
  const char* column;
};

class NumberForms : public testing::TestWithParam<writecase> {};

TEST_P(NumberForms, WritesPlainAndColumnForms) {
  EXPECT_EQ(plainform(GetParam().value), GetParam().plain);
  EXPECT_EQ(columnform(GetParam().value), GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberForms,
                         testing::Values(writecase{0, "0", " 0"}, writecase{-0.0, "0", " 0"},
                                         writecase{42, "42", " 42"}, writecase{-2, "-2", "-2"},
                                         writecase{1150, "1150", " 1150"}, writecase{-3, "-3", "-3"},
                                         writecase{1e12, "1000000000000", " 1000000000000"},
                                         writecase{999, "999", " 999"}, writecase{-999, "-999", "-999"},
                                         writecase{1000, "1000", " 1000"}, writecase{-1000, "-1000", "-1000"},
                                         writecase{1e15, "1000000000000000", " 1000000000000000"},
                                         writecase{-1e15, "-1000000000000000", "-1000000000000000"},
                                         writecase{9007199254740992.0, "9007199254740992", " 9007199254740992"},
                                         writecase{9007199254740994.0, "9007199254740994", " 9007199254740994"},
                                         writecase{-9007199254740994.0, "-9007199254740994", "-9007199254740994"},
                                         writecase{1e20, "1e+20", " 1e+20"}, writecase{999.5, "999.5", " 999.5"},
                                         writecase{-999.5, "-999.5", "-999.5"}, writecase{0.1, "0.1", " 0.1"},
                                         writecase{2.5, "2.5", " 2.5"}, writecase{-0.25, "-0.25", "-0.25"}));

// The fast paths for whole values must write exactly what the general
// conversion writes, over the range the board and the cash ever reach.
TEST(NumberForms, FastPathsMatchTheGeneralConversion) {
  for (int whole = -100000; whole <= 100000; ++whole) {
    const double value = whole;
    const std::string general = generalplainform(value);
    // ASSERT stops at the first mismatch; EXPECT could report up to 200001 of them.
    ASSERT_EQ(plainform(value), general) << whole;
    // The parentheses matter: without them the + would bind to " " alone, and a negative number
    // would be compared with an empty text.
    ASSERT_EQ(columnform(value), (whole < 0 ? "" : " ") + general) << whole;
    char buffer[maxcolumnformlength];
    // The call's return value bounds the string, so the buffer needs no terminating zero.
    ASSERT_EQ(std::string(buffer, writecolumnformgeneral(buffer, value)), columnform(value)) << whole;
  }
}

TEST(NumberForms, FastPathsMatchTheGeneralConversionAtEveryDigitCount) {
  // The neighbours of each power of ten are where the digit count changes, as in 99, 100, 101. The
  // first round also gives 0 and -0. At 1e16 adding or subtracting 1 rounds back to 1e16 itself.
  for (double power = 1; power <= 1e16; power *= 10)
    for (double value : {power - 1, power, power + 1, -(power - 1), -power, -(power + 1)})
      EXPECT_EQ(plainform(value), generalplainform(value)) << value;
  // Values at and just past 2 to the 53rd, fractions and infinity, which a path for whole values
  // must not write differently.
  for (double value : {9007199254740992.0, -9007199254740992.0, 9007199254740994.0, 0.5, -1e-7,
                       std::numeric_limits<double>::infinity()})
    EXPECT_EQ(plainform(value), generalplainform(value)) << value;
}

TEST(NumberForms, PlainFormReadsBackToTheSameValue) {
  // The last literal is no double: it is rounded to 9007199254740992 before the test runs. 0.1 and
  // -4.55 come back equal only if enough digits are written.
  for (double value : {0.0, 1.0, -1.0, 123456789.0, 0.1, -4.55, 1e20, 9007199254740993.0})
    EXPECT_EQ(readnumber(plainform(value)), value) << plainform(value);
}

struct onenumbercase {
  const char* text;
  bool numeric;
};

class ReadsAsOneNumber : public testing::TestWithParam<onenumbercase> {};

TEST_P(ReadsAsOneNumber, AcceptsOnlyTextsReadInFull) {
  EXPECT_EQ(readsasonenumber(GetParam().text), GetParam().numeric) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadsAsOneNumber,
    testing::Values(onenumbercase{"5", true}, onenumbercase{" 2.7 ", true}, onenumbercase{"+5", true},
                    onenumbercase{"5.", true}, onenumbercase{"1E3", true}, onenumbercase{"&H1F", true},
                    onenumbercase{"&o17", true}, onenumbercase{"\t3\r\n", true}, onenumbercase{"", false},
                    onenumbercase{".", false}, onenumbercase{"1E", false}, onenumbercase{"5abc", false},
                    onenumbercase{"1,000", false}, onenumbercase{"1 000", false}, onenumbercase{"&H", false},
                    onenumbercase{"&O19", false}, onenumbercase{"- 3", false}));

struct wholecase {
  const char* text;
  wholetext kind;
};

class WholeNumberText : public testing::TestWithParam<wholecase> {};

TEST_P(WholeNumberText, TellsWholeNumbersFromTooLargeAndOtherTexts) {
  EXPECT_EQ(classifywholetext(GetParam().text), GetParam().kind) << '"' << GetParam().text << '"';
}

constexpr auto whole = wholetext::whole;
constexpr auto toolarge = wholetext::toolarge;
constexpr auto notwhole = wholetext::notwhole;

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeNumberText,
    testing::Values(wholecase{"0", whole}, wholecase{"42", whole}, wholecase{"-3", whole}, wholecase{"0042", whole},
                    wholecase{"-007", whole}, wholecase{"000", whole}, wholecase{"00000000000000000042", whole},
                    wholecase{"", notwhole}, wholecase{"-", notwhole}, wholecase{" 5", notwhole},
                    wholecase{"5 ", notwhole}, wholecase{"2.5", notwhole}, wholecase{"1E3", notwhole},
                    wholecase{"+5", notwhole}, wholecase{"12abc", notwhole}, wholecase{"--5", notwhole},
                    wholecase{"1234567890123456", whole}, wholecase{"9007199254740992", whole},
                    wholecase{"-9007199254740992", whole}, wholecase{"0009007199254740992", whole},
                    wholecase{"9007199254740993", toolarge}, wholecase{"-9007199254740993", toolarge},
                    wholecase{"99999999999999999", toolarge}, wholecase{"18446744073709551617", toolarge},
                    wholecase{"123456789012345678901234567890", toolarge}, wholecase{"9007199254740993x", notwhole}));

}  // namespace
}  // namespace cashvale
