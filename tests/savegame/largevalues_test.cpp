// Large and fractional values: a save either loads back to the same game, or it
// is refused with a note naming the record and the old file keeps its bytes.
#include <gtest/gtest.h>

#include "market/newgame.h"
#include "market/numbers.h"
#include "savegame/readgame.h"
#include "savegame/records.h"
#include "savegame/savedgame.h"
#include "savegame/writegame.h"
#include "support/freshgame.h"
#include "support/gametosave.h"
#include "support/loggingmessagesandtunes.h"
#include "support/oldsave.h"

namespace cashvale {
namespace {

using cashvale::testkit::contentof;
using cashvale::testkit::loggingmessagesandtunes;
using cashvale::testkit::writecontent;

// Checks the limits on numbers in a saved game, from the writing side and from the reading side.
// The parameterized cases put one value into cash, shares or a price, save over an older file, and
// expect either an equal game on loading or a single note and an untouched file. The later tests
// call unsavable and decodegame directly, without a file, to see which record and problem they
// report. Both sides share one limit: whole numbers up to 2^53 either way, beyond which a double
// no longer holds each whole number.
enum class field { cash, shares, price };

struct valuecase {
  field where;
  double value;
  const char* refusal;  // what the note says after the record number; null when the save must load back
};

// Gives the record number the note must name. Rows count from 1 and the arrays from 0, so row 7
// here is index 6 in SetUp; its shares are in record 8 and its price in record 38.
int recordof(field where) {
  switch (where) {
    case field::cash:
      return cashrecord;
    case field::shares:
      return sharesrecord(7);
    case field::price:
      return pricerecord(7);
  }
  // Only a value outside the enum gets here; the return gives the function a result on that path
  // too.
  return 0;
}

class LargeValueSave : public testing::TestWithParam<valuecase>, protected cashvale::testkit::gametosave {
 protected:
  void SetUp() override {
    // Must come before the cash case below, which replaces this plain amount with the value under
    // test.
    state.cash = 500;
    const double value = GetParam().value;
    if (GetParam().where == field::cash) state.cash = value;
    if (GetParam().where == field::shares) state.shares[6] = value;
    if (GetParam().where == field::price) state.prices[6] = value;
  }

  // An earlier save with a tail past record 64.
  bytes oldsave() { return cashvale::testkit::oldsavewithtail(file, 77, 0x5a); }
};

TEST_P(LargeValueSave, LoadsBackOrIsRefusedLeavingTheOldFile) {
  const bytes before = oldsave();
  const bool saved = writegame(state, file, out);
  if (!GetParam().refusal) {
    ASSERT_TRUE(saved) << (out.notes.empty() ? "" : out.notes[0]);
    EXPECT_TRUE(out.notes.empty());
    gamestate loaded;
    loggingmessagesandtunes quiet;
    cashvale::testkit::startfreshgame(loaded, quiet);
    ASSERT_TRUE(readgame(loaded, file, quiet)) << (quiet.notes.empty() ? "" : quiet.notes[0]);
    EXPECT_EQ(savedgameof(loaded), savedgameof(state));
    EXPECT_EQ(contentof(file).size(), before.size()) << "the tail past record 64 stays";
  } else {
    EXPECT_FALSE(saved);
    ASSERT_EQ(out.notes.size(), 1u);
    EXPECT_EQ(out.notes[0], "Cannot save \"" + file.string() + "\": record " +
                                std::to_string(recordof(GetParam().where)) + " " + GetParam().refusal + ".");
    EXPECT_EQ(contentof(file), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LargeValueSave,
    testing::Values(
        valuecase{field::cash, 1e15, nullptr}, valuecase{field::cash, -1e15, nullptr},
        valuecase{field::shares, 1e15, nullptr}, valuecase{field::price, -1e15, nullptr},
        valuecase{field::cash, 9007199254740992.0, nullptr}, valuecase{field::cash, -9007199254740992.0, nullptr},
        valuecase{field::shares, 9007199254740992.0, nullptr}, valuecase{field::price, 9007199254740992.0, nullptr},
        valuecase{field::cash, 9007199254740994.0, "would hold 9007199254740994, too large to save exactly"},
        valuecase{field::cash, -9007199254740994.0, "would hold -9007199254740994, too large to save exactly"},
        valuecase{field::shares, 9007199254740994.0, "would hold 9007199254740994, too large to save exactly"},
        valuecase{field::price, -9007199254740994.0, "would hold -9007199254740994, too large to save exactly"},
        valuecase{field::price, 1e300, "would hold 1e+300, too large to save exactly"},
        valuecase{field::cash, 2.5, "would hold 2.5, which is not a whole number"},
        valuecase{field::price, -0.25, "would hold -0.25, which is not a whole number"},
        valuecase{field::shares, 0.1, "would hold 0.1, which is not a whole number"}));

TEST(LargeValueSave, NamesTheFirstRecordWrittenAndNothingWhenAllFit) {
  gamestate state;
  loggingmessagesandtunes out;
  newgame(state, out, out);
  EXPECT_FALSE(unsavable(savedgameof(state))) << "a new game always saves";
  state.prices[29] = 0.5;  // record 61
  state.shares[2] = 1e16;  // record 4, written before it
  const auto fault = unsavable(savedgameof(state));
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->record, sharesrecord(3));
  EXPECT_EQ(fault->problem, saveproblem::toolarge);
  EXPECT_EQ(fault->text, "1e+16");
}

// A file this game did not write may still hold texts past what it keeps exactly.
TEST(LargeValueLoad, ReadsWholeNumbersUpTo2To53) {
  gamestate state;
  loggingmessagesandtunes out;
  newgame(state, out, out);
  bytes head = layoutgame(savedgameof(state), {});
  const auto withcash = [&](const std::string& text) {
    bytes file = head;
    const bytes value = encodevalue(taggedvalue{text});
    std::fill(file.begin(), file.begin() + recordlength, 0);
    std::copy(value.begin(), value.end(), file.begin());
    return decodegame(file);
  };
  const auto read = withcash("-9007199254740992");
  ASSERT_TRUE(std::holds_alternative<savedgame>(read));
  EXPECT_EQ(std::get<savedgame>(read).cash, -9007199254740992.0);
  const auto leadingzeros = withcash("00000000000000000042");
  ASSERT_TRUE(std::holds_alternative<savedgame>(leadingzeros));
  EXPECT_EQ(std::get<savedgame>(leadingzeros).cash, 42.0);
  for (const auto& [text, problem] :
       {std::pair{"9007199254740993", gameproblem::toolargenumber},
        std::pair{"10000000000000000", gameproblem::toolargenumber},
        std::pair{"-00099999999999999999", gameproblem::toolargenumber}, std::pair{"1e+15", gameproblem::notanumber},
        std::pair{"2.5", gameproblem::notanumber}}) {
    const auto refused = withcash(text);
    ASSERT_TRUE(std::holds_alternative<gamefault>(refused)) << text;
    EXPECT_EQ(std::get<gamefault>(refused).problem, problem) << text;
    EXPECT_EQ(std::get<gamefault>(refused).record, cashrecord) << text;
  }
}

}  // namespace
}  // namespace cashvale
