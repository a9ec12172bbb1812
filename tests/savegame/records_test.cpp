// Tagged values: their bytes, and how values that do not fit are recognised.
#include "savegame/records.h"

#include <gtest/gtest.h>

#include "support/bytes.h"

namespace cashvale {
namespace {

using cashvale::testkit::textclaiming;
using cashvale::testkit::textvalue;

// Thirty rows take two places each: row i, from 0, has its holding at place 1+2i as record 2+i and
// its price at 2+2i as record 32+i. For i = 29 that gives order[59] = 31 and order[60] = 61, and
// the last three records follow in their own order.
TEST(RecordMap, CashThenEachRowsHoldingAndPriceThenDaysLevelLoan) {
  constexpr auto order = recordorder();
  EXPECT_EQ(order[0], 1);
  EXPECT_EQ(order[1], 2);
  EXPECT_EQ(order[2], 32);
  EXPECT_EQ(order[3], 3);
  EXPECT_EQ(order[4], 33);
  EXPECT_EQ(order[59], 31);
  EXPECT_EQ(order[60], 61);
  EXPECT_EQ(order[61], 62);
  EXPECT_EQ(order[62], 63);
  EXPECT_EQ(order[63], 64);
  // Records count from 1 and lie 128 bytes apart: (64 - 1) * 128 = 8064.
  EXPECT_EQ(recordoffset(64), 8064u);
}

struct encodecase {
  const char* what;
  taggedvalue value;
  bytes encoded;
};

class TaggedValue : public testing::TestWithParam<encodecase> {};

TEST_P(TaggedValue, EncodesAndDecodesBothWays) {
  const encodecase& c = GetParam();
  EXPECT_EQ(encodevalue(c.value), c.encoded) << c.what;
  bytes record = c.encoded;
  // Growing the value to a full record with 0xEE rather than zeros shows a decoder that reads past
  // the value's own end.
  record.resize(recordlength, 0xEE);  // what follows a value means nothing
  EXPECT_EQ(std::get<taggedvalue>(decodevalue(record)), c.value) << c.what;
  // Here the bytes stop with the value, as when a file ends early in its last record, so missing
  // padding must not count as a cut-off value.
  EXPECT_EQ(std::get<taggedvalue>(decodevalue(c.encoded)), c.value) << c.what << ", ending with its value";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TaggedValue,
    testing::Values(encodecase{"empty", taggedvalue{}, {0x00, 0x00}},
                    encodecase{"integer 1", std::int16_t(1), {0x02, 0x00, 0x01, 0x00}},
                    encodecase{"integer -2", std::int16_t(-2), {0x02, 0x00, 0xFE, 0xFF}},
                    encodecase{"integer 300", std::int16_t(300), {0x02, 0x00, 0x2C, 0x01}},
                    encodecase{"cash 1000", std::string("1000"), {0x08, 0x00, 0x04, 0x00, 0x31, 0x30, 0x30, 0x30}},
                    encodecase{"empty text", std::string(), {0x08, 0x00, 0x00, 0x00}},
                    encodecase{"longest text", std::string(124, '7'), textvalue(std::string(124, '7'))}));

struct faultcase {
  const char* what;
  bytes record;
  bool unknown;  // else cut off
  // Compared just when unknown is true; the cut-off cases leave it out.
  std::uint16_t code = 0;
};

class BadValue : public testing::TestWithParam<faultcase> {};

TEST_P(BadValue, IsRecognised) {
  const faultcase& c = GetParam();
  const auto decoded = decodevalue(c.record);
  // The fault is a variant inside a variant, and std::get throws on the wrong alternative, so both
  // levels are asserted before they are opened.
  ASSERT_TRUE(std::holds_alternative<valuefault>(decoded)) << c.what;
  const valuefault& fault = std::get<valuefault>(decoded);
  if (c.unknown) {
    ASSERT_TRUE(std::holds_alternative<unknowntype>(fault)) << c.what;
    EXPECT_EQ(std::get<unknowntype>(fault).code, c.code) << c.what;
  } else {
    EXPECT_TRUE(std::holds_alternative<cutoff>(fault)) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadValue,
                         testing::Values(faultcase{"nothing at all", {}, false},
                                         faultcase{"half a code", {0x08}, false},
                                         faultcase{"integer without data", {0x02, 0x00, 0x01}, false},
                                         faultcase{"text without length", {0x08, 0x00, 0x01}, false},
                                         faultcase{"text past the end of the file", textclaiming(5, 8), false},
                                         faultcase{"text past its record", textclaiming(125, 200), false},
                                         faultcase{"text longer than any record", textclaiming(0xFFFF, 128), false},
                                         faultcase{"code 3", {0x03, 0x00, 0x01, 0x00}, true, 3},
                                         faultcase{"code 0x0800", {0x00, 0x08, 0x01, 0x00}, true, 0x0800},
                                         faultcase{"code 5 alone", {0x05, 0x00}, true, 5}));

TEST(TaggedValue, NumberRecordsReadIntegersAsTheirPlainForm) {
  EXPECT_EQ(textof(taggedvalue{std::int16_t(-7)}), "-7");
  EXPECT_EQ(textof(taggedvalue{std::string("42")}), "42");
  EXPECT_EQ(textof(taggedvalue{}), "");
}

}  // namespace
}  // namespace cashvale
