// The saved game file: the bytes of a new game, round trips, and what a save keeps of an old file.
#include <gtest/gtest.h>

#include "market/newgame.h"
#include "market/numbers.h"
#include "savegame/readgame.h"
#include "savegame/records.h"
#include "savegame/writegame.h"
#include "support/bytes.h"
#include "support/freshgame.h"
#include "support/gamepicture.h"
#include "support/gametosave.h"

namespace cashvale {
namespace {

using cashvale::testkit::contentof;
using cashvale::testkit::recordof;
using cashvale::testkit::setfrompicture;
using cashvale::testkit::textvalue;
using cashvale::testkit::writecontent;

class GameFile : public testing::Test, protected cashvale::testkit::gametosave {
 protected:
  // EXPECT is used because the fatal ASSERT macros cannot stand in a function that returns a
  // value. After a failed save the test therefore goes on with whatever the file holds.
  bytes savedbytes() {
    EXPECT_TRUE(writegame(state, file, out));
    return contentof(file);
  }
};

TEST_F(GameFile, NewGameIsWrittenRecordByRecord) {
  const bytes written = savedbytes();
  // Record 64 starts at 63 * 128 = 8064 and an absent loan takes two bytes, so the file has 8066
  // bytes and is not padded to a full record.
  ASSERT_EQ(written.size(), recordoffset(64) + 2) << "the last record ends with its value";
  // Cash that is not set is a text of length zero, which differs from the text "0".
  EXPECT_EQ(recordof(written, 1, 4), (bytes{0x08, 0x00, 0x00, 0x00}));
  // Shares of rows 1 to 30 lie in records 2 to 31 and their prices in records 32 to 61, hence the
  // offsets 1 and 31.
  for (int row = 1; row <= rowcount; ++row) {
    EXPECT_EQ(recordof(written, row + 1, 5), (bytes{0x08, 0x00, 0x01, 0x00, 0x30})) << "row " << row;
    const std::string price = plainform(stock(row).openingprice);
    EXPECT_EQ(recordof(written, row + 31, 4 + price.size()), textvalue(price)) << "row " << row;
  }
  // The first price is spelled out byte by byte, so that one price is checked without help from
  // plainform or textvalue.
  EXPECT_EQ(recordof(written, 32, 6), (bytes{0x08, 0x00, 0x02, 0x00, 0x34, 0x32}));
  EXPECT_EQ(recordof(written, 62, 7), textvalue("100"));
  EXPECT_EQ(recordof(written, 63, 4), (bytes{0x02, 0x00, 0x01, 0x00}));
  EXPECT_EQ(recordof(written, 64, 2), (bytes{0x00, 0x00}));
  // The empty cash text ends after four bytes, so index 4 is the first filler byte of record 1.
  EXPECT_EQ(written[4], 0) << "a new file is filled with zeros between values";
  EXPECT_TRUE(out.notes.empty());
}

TEST_F(GameFile, NewGameMatchesTheCommittedSave) {
  // The fuzzer's seed of a new game must stay what the game writes.
  EXPECT_EQ(savedbytes(), contentof(std::filesystem::path(CASHVALE_CORPUS_DIR) / "newgame.sve"));
}

TEST_F(GameFile, CashLevelAndLoanHaveTheirBytes) {
  state.cash = 1000;
  state.level = 3;
  state.loan = 1;
  const bytes written = savedbytes();
  EXPECT_EQ(recordof(written, 1, 8), (bytes{0x08, 0x00, 0x04, 0x00, 0x31, 0x30, 0x30, 0x30}));
  EXPECT_EQ(recordof(written, 63, 4), (bytes{0x02, 0x00, 0x03, 0x00}));
  EXPECT_EQ(recordof(written, 64, 4), (bytes{0x02, 0x00, 0x01, 0x00}));
  // A loan that is set has its tag and its number, two bytes more than an absent one: 8064 + 4 =
  // 8068.
  EXPECT_EQ(written.size(), recordoffset(64) + 4);
}

TEST_F(GameFile, NewGameReadsBackToTheSameBoard) {
  savedbytes();
  const boardtexts board = state.board;
  gamestate loaded;
  cashvale::testkit::startfreshgame(loaded, out);
  loaded.prices.fill(1);
  loaded.cash = 55;
  ASSERT_TRUE(readgame(loaded, file, out));
  EXPECT_TRUE(out.notes.empty());
  EXPECT_EQ(loaded.board.newprice, board.newprice);
  EXPECT_EQ(loaded.board.lastprice, board.lastprice);
  EXPECT_EQ(loaded.board.changeofprice, board.changeofprice);
  EXPECT_EQ(loaded.board.numberofshares, board.numberofshares);
  EXPECT_EQ(cashdisplay(loaded), "");
  EXPECT_EQ(stockvaluedisplay(loaded), "0");
  EXPECT_EQ(daysleftdisplay(loaded), "100");
  EXPECT_EQ(loaded.level, 1);
  EXPECT_FALSE(loaded.loan.has_value());
}

TEST_F(GameFile, AGameInPlayRoundTrips) {
  // A price below zero, as prices have no floor, and one of 0.
  setfrompicture(state, R"(
    cash 12345   days 57   objective 2   loan 0
    ALD  price 301  last 250  held 30
    T    price -6
    WMT  price 0  held 1000000
  )");
  savedbytes();

  gamestate loaded;
  loaded.factors.group2 = 8.5f;
  ASSERT_TRUE(readgame(loaded, file, out));
  EXPECT_TRUE(out.notes.empty());
  EXPECT_EQ(loaded.cash, 12345);
  EXPECT_EQ(loaded.daysleft, 57);
  EXPECT_EQ(loaded.level, 2);
  EXPECT_EQ(loaded.loan, std::optional<std::int16_t>(0));
  EXPECT_EQ(loaded.prices, state.prices);
  EXPECT_EQ(loaded.shares, state.shares);
  EXPECT_EQ(loaded.lastprices, state.prices) << "the file holds no last prices";
  EXPECT_EQ(loaded.stockvalue, 30 * 301.0) << "the stock value is summed afresh";
  EXPECT_EQ(loaded.board.changeofprice.substr(0, 4), " 0\r\n");
  EXPECT_EQ(loaded.factors.group2, 8.5f) << "the sector factors are not in the file";
}

struct loancase {
  // Becomes part of the test's name, so it may hold letters and digits only.
  const char* what;
  // A loan of 0 and no loan at all both count as nothing outstanding, yet a save must keep them
  // apart.
  std::optional<std::int16_t> loan;
  bool outstanding;
};

class LoanFlag : public GameFile, public testing::WithParamInterface<loancase> {};

TEST_P(LoanFlag, ReadsBackAsWritten) {
  state.loan = GetParam().loan;
  savedbytes();
  gamestate loaded;
  // Starts as outstanding, so reading a repaid or absent loan has to replace it.
  loaded.loan = 1;
  ASSERT_TRUE(readgame(loaded, file, out));
  EXPECT_EQ(loaded.loan, GetParam().loan);
  EXPECT_EQ(loaded.hasloan(), GetParam().outstanding);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoanFlag,
                         testing::Values(loancase{"Repaid", std::int16_t(0), false},
                                         loancase{"Outstanding", std::int16_t(1), true},
                                         loancase{"NeverTaken", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(GameFile, SavingOverALongerFileKeepsItsBytes) {
  bytes old(10000);
  // The pattern repeats only after 256 bytes, two records, so bytes moved by a single record would
  // not match.
  for (std::size_t i = 0; i < old.size(); ++i) old[i] = std::uint8_t(i * 7 + 3);
  writecontent(file, old);
  state.cash = 5;
  const bytes written = savedbytes();
  ASSERT_EQ(written.size(), old.size());
  // The 64 records end at 64 * 128 = 8192, which leaves 1808 bytes the save must not touch.
  EXPECT_TRUE(std::equal(old.begin() + 8192, old.end(), written.begin() + 8192)) << "past record 64";
  // Each record is overwritten at its start only.
  EXPECT_EQ(recordof(written, 1, 5), textvalue("5"));
  // The text "5" takes five bytes, and the other 123 bytes of record 1 stay as they were.
  EXPECT_TRUE(std::equal(old.begin() + 5, old.begin() + 128, written.begin() + 5));
  EXPECT_EQ(recordof(written, 64, 2), (bytes{0x00, 0x00}));
  EXPECT_TRUE(std::equal(old.begin() + 8064 + 2, old.begin() + 8192, written.begin() + 8064 + 2));
}

TEST_F(GameFile, SavingOverAShorterFileGrowsItToTheLastValue) {
  // 300 bytes end inside record 3, which starts at 256. Its value takes bytes 256 to 260, so byte
  // 299 is old filler and byte 300 the first new one.
  writecontent(file, bytes(300, 0xAA));
  const bytes written = savedbytes();
  ASSERT_EQ(written.size(), recordoffset(64) + 2);
  EXPECT_EQ(written[4], 0xAA) << "old bytes after a value stay";
  EXPECT_EQ(written[299], 0xAA);
  EXPECT_EQ(written[300], 0x00) << "new bytes are zeros";
}

TEST_F(GameFile, ReadsAFullLastRecordAndOneEndingWithItsValue) {
  state.loan = 1;
  bytes written = savedbytes();
  // The sizes rise, so resize only appends 0x5A bytes, and the loan must read the same whatever
  // follows its value.
  for (std::size_t size : {written.size(), gameheadlength, gameheadlength + 500}) {
    written.resize(size, 0x5A);
    writecontent(file, written);
    gamestate loaded;
    EXPECT_TRUE(readgame(loaded, file, out)) << size << " bytes";
    EXPECT_EQ(loaded.loan, std::optional<std::int16_t>(1)) << size << " bytes";
  }
  EXPECT_TRUE(out.notes.empty());
}

TEST_F(GameFile, ASecondSaveReplacesTheFirst) {
  state.cash = 123456;
  savedbytes();
  // The empty text overwrites only four bytes, so the digits of 123456 stay behind it in the file.
  // The length of zero is what keeps the reader from taking them for cash.
  state.cash.reset();
  const bytes written = savedbytes();
  EXPECT_EQ(recordof(written, 1, 4), (bytes{0x08, 0x00, 0x00, 0x00}));
  gamestate loaded;
  ASSERT_TRUE(readgame(loaded, file, out));
  EXPECT_FALSE(loaded.cash.has_value());
}

}  // namespace
}  // namespace cashvale
