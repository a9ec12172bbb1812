// Messages by identity: the English each one builds, and how arguments fill a pattern.
#include <gtest/gtest.h>
#include <set>

#include "market/messages.h"
#include "savegame/checkname.h"

namespace cashvale {
namespace {

// Checks message texts from the bottom up: fillpattern on bare patterns, then the real patterns as
// a set, then whole messages as englishtext builds them, and last the argument counts. The tables
// pair each input with its exact text, CR LF included, so a change of wording has to be made here
// too. The set test walks allmessageids, so it covers just the messages listed there.
TEST(FillPattern, PutsEachArgumentInItsPlaceOnce) {
  struct fill {
    const char* pattern;
    std::vector<std::string> arguments;
    const char* expected;
  };
  // A percent sign marks a place only when a digit follows it: "%1%" with 50 gives "50%", and
  // "100% sure" needs no escape.
  const fill cases[] = {
      {"owe $%1", {"1150"}, "owe $1150"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"\"%1\": %1", {"x"}, "\"x\": x"},
      {"%1 and %2", {"%2", "y"}, "%2 and y"},  // an argument's own place mark stays as it is
      {"%1%", {"50"}, "50%"},
      {"%3 left", {"a"}, "%3 left"},  // a place with no argument stays
      {"100% sure", {}, "100% sure"},
      {"", {"a"}, ""},
  };
  for (const fill& c : cases) EXPECT_EQ(fillpattern(c.pattern, c.arguments), c.expected) << c.pattern;
}

TEST(MessageTexts, EveryMessageHasItsOwnPatternAndArguments) {
  std::set<std::string_view> seen;
  for (const messageid id : allmessageids()) {
    // insert reports false for a text already in the set, so two messages sharing one pattern fail
    // here.
    EXPECT_TRUE(seen.insert(englishpattern(id)).second) << englishpattern(id);
    const std::string_view text = englishpattern(id);
    // at > 0 is tested first, so that a line feed at the very start fails the check instead of
    // reading before the text.
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
      EXPECT_TRUE(at > 0 && text[at - 1] == '\r') << "lines are joined by CR LF: " << text;
  }
}

TEST(MessageTexts, EnglishIsBuiltFromIdentityAndArguments) {
  struct english {
    message said;
    const char* text;
  };
  const english cases[] = {
      {{messageid::loanlargest, {"7500"}},
       "The largest loan you qualify for is $7500\r\nRemember to pay it back before your days run out."},
      {{messageid::repaymentquestion, {"2300"}},
       "After intrest you owe the bank $2300\r\nAre you ready to pay back your loan?"},
      {{messageid::savenotwhole, {"a.sve", "5", "2.5"}},
       "Cannot save \"a.sve\": record 5 would hold 2.5, which is not a whole number."},
      {{messageid::loadunknowntype, {"b.sve", "3", "9"}},
       "Cannot load \"b.sve\": record 3 holds a value of unknown type 9."},
      {{messageid::loadfileerror, {"%1.sve", "permission denied"}}, "Cannot load \"%1.sve\": permission denied."},
      {{messageid::gameover, {}},
       "Sorry you have not met your objective.\r\nGAME OVER\r\n\r\nDo you wish to play again?"},
      {{messageid::quitquestion, {}}, "Are you sure you want to quit?"},
      {{messageid::clearscoresquestion, {}}, "Are you sure you want to clear the high scores? The statistics stay."},
  };
  for (const english& c : cases) EXPECT_EQ(englishtext(c.said), c.text);
  EXPECT_EQ(englishtext({messageid::invalidname, {}}), invalidnamenote);
}

TEST(MessageTexts, ArgumentCountIsTheHighestPlace) {
  EXPECT_EQ(argumentcount(messageid::welcome), 0);
  EXPECT_EQ(argumentcount(messageid::loanpoorcredit), 1);
  EXPECT_EQ(argumentcount(messageid::savefileerror), 2);
  EXPECT_EQ(argumentcount(messageid::savetoolarge), 3);
}

}  // namespace
}  // namespace cashvale
