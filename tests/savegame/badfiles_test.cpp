// Files that are not whole saved games are refused with one note, and the game stays as it was.
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "devkit/tempfolder.h"
#include "market/board.h"
#include "market/newgame.h"
#include "savegame/readgame.h"
#include "savegame/savedgame.h"
#include "support/bytes.h"
#include "support/gamepicture.h"
#include "support/loggingmessagesandtunes.h"

namespace cashvale {
namespace {

using cashvale::testkit::emptyvalue;
using cashvale::testkit::integervalue;
using cashvale::testkit::loggingmessagesandtunes;
using cashvale::testkit::setfrompicture;
using cashvale::testkit::setrecord;
using cashvale::testkit::tempfolder;
using cashvale::testkit::textvalue;
using cashvale::testkit::writecontent;

bytes newgamefile() {
  gamestate state;
  loggingmessagesandtunes out;
  newgame(state, out, out);
  return layoutgame(savedgameof(state), {});
}

void expectunchanged(const gamestate& before, const gamestate& after) {
  EXPECT_EQ(after.prices, before.prices);
  EXPECT_EQ(after.lastprices, before.lastprices);
  EXPECT_EQ(after.shares, before.shares);
  EXPECT_EQ(after.cash, before.cash);
  EXPECT_EQ(after.stockvalue, before.stockvalue);
  EXPECT_EQ(after.daysleft, before.daysleft);
  EXPECT_EQ(after.level, before.level);
  EXPECT_EQ(after.loan, before.loan);
  EXPECT_EQ(after.factors, before.factors);
  EXPECT_EQ(after.board, before.board);
  EXPECT_TRUE(after.history == before.history) << "the price history";
  EXPECT_TRUE(after == before) << "every field";
}

// A game in play that differs from the file's in every field.
class LoadRefused : public testing::Test {
 protected:
  void SetUp() override {
    newgame(state, out, out);
    setfrompicture(state, R"(
      cash 777   days 42   objective 2   loan 1
      BA  price 61  held 12
    )");
    state.factors.group1 = 9.5f;
    showboard(state, true);
    state.lastprices[0] = 40;
    state.history.append(state.prices, state.lastprices);  // a load would start the history anew
    before = state;
    out.notes.clear();
  }

  // Takes the reason without its full stop, which is added here with the path. If the count is
  // wrong, the ASSERT leaves only this helper, so the state is then not compared.
  void expectrefused(const std::string& why) {
    ASSERT_EQ(out.notes.size(), 1u);
    EXPECT_EQ(out.notes[0], "Cannot load \"" + file.string() + "\": " + why + ".");
    expectunchanged(before, state);
  }

  gamestate state, before;
  loggingmessagesandtunes out;
  tempfolder folder;
  // Must be declared after folder, as members are initialized in that order and this path is built
  // from it. It is only a name until a test creates something there.
  std::filesystem::path file = folder / "bad.sve";
};

TEST_F(LoadRefused, NameWithoutAFile) {
  EXPECT_FALSE(readgame(state, file, out));
  expectrefused("there is no such file");
  EXPECT_FALSE(std::filesystem::exists(file)) << "loading creates no file";
}

TEST_F(LoadRefused, NameOfAFolder) {
  std::filesystem::create_directory(file);
  EXPECT_FALSE(readgame(state, file, out));
  expectrefused("is a directory");
}

// Opening a pipe for reading normally blocks until a writer appears, and there is none here. Such
// a load would hang the test, so returning at all is part of what is checked.
TEST_F(LoadRefused, NamedPipeWithoutWaitingForIt) {
  // Without the pipe the load would meet a missing file instead, so the test stops if it cannot be
  // made.
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  EXPECT_FALSE(readgame(state, file, out));
  expectrefused("it is not a regular file");
}

// Values no writer makes: a text whose length runs past its record, and the unknown type codes 3 and 7.
const bytes textpastitsrecord{0x08, 0x00, 200, 0x00, '4', '2'};
const bytes typethree{0x03, 0x00, 0x01, 0x00};
const bytes typeseven{0x07, 0x00};

struct badfile {
  const char* name;
  std::function<void(bytes&)> spoil;
  const char* why;
};

class BadFile : public LoadRefused, public testing::WithParamInterface<badfile> {};

TEST_P(BadFile, IsRefusedWithOneNote) {
  bytes content = newgamefile();
  GetParam().spoil(content);
  writecontent(file, content);
  EXPECT_FALSE(readgame(state, file, out));
  expectrefused(GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadFile,
    testing::Values(
        badfile{"Empty", [](bytes& f) { f.clear(); }, "the file is too short to hold a saved game"},
        badfile{"EndsBeforeRecord64", [](bytes& f) { f.resize(recordoffset(64)); },
                "the file is too short to hold a saved game"},
        badfile{"EndsInsideTheLastCode", [](bytes& f) { f.resize(recordoffset(64) + 1); },
                "the value in record 64 is cut off"},
        badfile{"LoanCutOff",
                [](bytes& f) {
                  setrecord(f, 64, integervalue(1));
                  f.resize(recordoffset(64) + 3);
                },
                "the value in record 64 is cut off"},
        badfile{"TextRunsPastItsRecord", [](bytes& f) { setrecord(f, 33, textpastitsrecord); },
                "the value in record 33 is cut off"},
        badfile{"UnknownTypeCode", [](bytes& f) { setrecord(f, 5, typethree); },
                "record 5 holds a value of unknown type 3"},
        badfile{"UnknownTypeInTheLastRecord", [](bytes& f) { setrecord(f, 64, typeseven); },
                "record 64 holds a value of unknown type 7"},
        badfile{"LettersInAPrice", [](bytes& f) { setrecord(f, 33, textvalue("12abc")); },
                "record 33 does not hold a whole number"},
        badfile{"FractionalHolding", [](bytes& f) { setrecord(f, 2, textvalue("2.5")); },
                "record 2 does not hold a whole number"},
        badfile{"BlankHolding", [](bytes& f) { setrecord(f, 31, textvalue("")); },
                "record 31 does not hold a whole number"},
        badfile{"EmptyPrice", [](bytes& f) { setrecord(f, 61, emptyvalue); }, "record 61 does not hold a whole number"},
        badfile{"BlankDayCount", [](bytes& f) { setrecord(f, 62, textvalue("")); },
                "record 62 does not hold a whole number"},
        badfile{"LettersInTheCash", [](bytes& f) { setrecord(f, 1, textvalue("lots")); },
                "record 1 does not hold a whole number"},
        badfile{"CashWithABlank", [](bytes& f) { setrecord(f, 1, textvalue(" 5")); },
                "record 1 does not hold a whole number"},
        badfile{"EmptyLevel", [](bytes& f) { setrecord(f, 63, emptyvalue); }, "record 63 does not hold a whole number"},
        badfile{"LevelAsText", [](bytes& f) { setrecord(f, 63, textvalue("1")); },
                "record 63 does not hold a whole number"},
        badfile{"LoanAsText", [](bytes& f) { setrecord(f, 64, textvalue("1")); },
                "record 64 does not hold a whole number"},
        badfile{"NegativeHolding", [](bytes& f) { setrecord(f, 2, textvalue("-1")); },
                "record 2 holds fewer than 0 shares"},
        badfile{"NegativeHoldingAsInteger", [](bytes& f) { setrecord(f, 17, integervalue(-3)); },
                "record 17 holds fewer than 0 shares"},
        badfile{"PricePast2To53", [](bytes& f) { setrecord(f, 40, textvalue("9007199254740993")); },
                "record 40 holds a whole number too large to load exactly"},
        badfile{"SeventeenDigitHolding", [](bytes& f) { setrecord(f, 9, textvalue("12345678901234567")); },
                "record 9 holds a whole number too large to load exactly"},
        badfile{"NoDaysLeft", [](bytes& f) { setrecord(f, 62, textvalue("0")); }, "the day count is below 1"},
        badfile{"NegativeDays", [](bytes& f) { setrecord(f, 62, textvalue("-5")); }, "the day count is below 1"},
        // The records are checked in the order they are written: cash, then row 1's holding and price, ...
        badfile{"FirstFaultInWriteOrderWins",
                [](bytes& f) {
                  setrecord(f, 3, textvalue("x"));
                  setrecord(f, 32, textvalue("y"));
                },
                "record 32 does not hold a whole number"}),
    [](const auto& info) { return std::string(info.param.name); });

// Variations a save of this game never has, but that still are a whole game.
struct oddfile {
  const char* name;
  std::function<void(bytes&)> change;
  // Runs only after a successful load and looks at the state that came out of it.
  std::function<void(const gamestate&)> expect;
};

class OddFile : public LoadRefused, public testing::WithParamInterface<oddfile> {};

TEST_P(OddFile, IsAccepted) {
  bytes content = newgamefile();
  GetParam().change(content);
  writecontent(file, content);
  // An ASSERT, because after a refusal the state would still be the old game and the check below
  // would mislead.
  ASSERT_TRUE(readgame(state, file, out));
  EXPECT_TRUE(out.notes.empty());
  GetParam().expect(state);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OddFile,
    testing::Values(oddfile{"EmptyCashIsBlank", [](bytes& f) { setrecord(f, 1, emptyvalue); },
                            [](const gamestate& s) { EXPECT_FALSE(s.cash.has_value()); }},
                    oddfile{"IntegerCash", [](bytes& f) { setrecord(f, 1, integervalue(-250)); },
                            [](const gamestate& s) { EXPECT_EQ(s.cash, -250); }},
                    oddfile{"IntegerHolding", [](bytes& f) { setrecord(f, 2, integervalue(7)); },
                            [](const gamestate& s) {
                              EXPECT_EQ(s.shares[0], 7);
                              EXPECT_EQ(s.stockvalue, 7 * 42);
                            }},
                    oddfile{"NegativePrice", [](bytes& f) { setrecord(f, 32, textvalue("-8")); },
                            [](const gamestate& s) { EXPECT_EQ(s.prices[0], -8); }},
                    oddfile{"LeadingZeros", [](bytes& f) { setrecord(f, 62, textvalue("007")); },
                            [](const gamestate& s) { EXPECT_EQ(s.daysleft, 7); }},
                    oddfile{"LevelAsRead", [](bytes& f) { setrecord(f, 63, integervalue(9)); },
                            [](const gamestate& s) { EXPECT_EQ(s.level, 9); }},
                    oddfile{"OtherLoanFlag", [](bytes& f) { setrecord(f, 64, integervalue(-1)); },
                            [](const gamestate& s) {
                              EXPECT_EQ(s.loan, std::optional<std::int16_t>(-1));
                              EXPECT_FALSE(s.hasloan());
                            }},
                    oddfile{"FifteenDigits", [](bytes& f) { setrecord(f, 2, textvalue(std::string(15, '0'))); },
                            [](const gamestate& s) { EXPECT_EQ(s.shares[0], 0); }},
                    oddfile{"PriceWithLeadingZeros", [](bytes& f) { setrecord(f, 33, textvalue("0042")); },
                            [](const gamestate& s) { EXPECT_EQ(s.prices[1], 42); }},
                    oddfile{"TwentyDigitsMostlyZeros",
                            [](bytes& f) { setrecord(f, 1, textvalue("-0000000000000001500")); },
                            [](const gamestate& s) { EXPECT_EQ(s.cash, -1500); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cashvale
