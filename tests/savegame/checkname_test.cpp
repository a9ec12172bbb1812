// The name box check: filters, refused names and the ".sve" default.
#include "savegame/checkname.h"

#include <gtest/gtest.h>

namespace cashvale {
namespace {

// Runs checkname over a table of typed texts and compares what it decides. describe turns both the
// actual and the expected result into text, so one comparison covers the kind of decision as well
// as the pattern or name it carries.
struct namecase {
  const char* text;
  namecheck expected;
};

// std::get_if gives null unless that alternative is held, so whatever is neither a filter nor a
// name comes out as "invalid". A further alternative in namecheck needs its own line here, or it
// would compare equal to a refusal.
std::string describe(const namecheck& check) {
  if (const auto* f = std::get_if<setfilter>(&check)) return "filter \"" + f->pattern + "\"";
  if (const auto* u = std::get_if<usename>(&check)) return "use \"" + u->name + "\"";
  return "invalid";
}

class CheckName : public testing::TestWithParam<namecase> {};

TEST_P(CheckName, Decides) {
  EXPECT_EQ(describe(checkname(GetParam().text)), describe(GetParam().expected)) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckName,
    testing::Values(namecase{"game", usename{"game.sve"}}, namecase{"game.sve", usename{"game.sve"}},
                    namecase{"game.", usename{"game."}}, namecase{"game.txt", usename{"game.txt"}},
                    namecase{"a.b.sve", invalidname{}}, namecase{"..", invalidname{}}, namecase{"", usename{".sve"}},
                    namecase{"*.sve", setfilter{"*.sve"}}, namecase{"*.*", setfilter{"*.*"}},
                    namecase{"*", setfilter{"*"}}, namecase{"*a.b.c", setfilter{"*a.b.c"}},
                    namecase{" *.sve", usename{" *.sve"}}, namecase{"a*", usename{"a*.sve"}},
                    namecase{"/tmp/saves/game", usename{"/tmp/saves/game.sve"}},
                    namecase{"/tmp/my.saves/game.sve", invalidname{}},
                    // Longer than twenty characters: every dot still counts.
                    namecase{"abcdefghijklmnopqrstuvwxy", usename{"abcdefghijklmnopqrstuvwxy.sve"}},
                    namecase{"a_rather_long_game_name.sve", usename{"a_rather_long_game_name.sve"}},
                    namecase{"abcdefghijklmnopqrstu.a.b", invalidname{}}));

// The note's wording is pinned separately, because describe reduces each refusal to the same word.
TEST(CheckName, InvalidNoteText) { EXPECT_EQ(invalidnamenote, "Invalid File Name"); }

}  // namespace
}  // namespace cashvale
