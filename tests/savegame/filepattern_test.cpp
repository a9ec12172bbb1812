// The file list's patterns: "*.*" takes in every name, ";" separates patterns, case does not count.
#include "savegame/filepattern.h"

#include <gtest/gtest.h>

namespace cashvale {
namespace {

struct patterncase {
  const char* patterns;
  const char* name;
  bool matches;
};

class FilePattern : public testing::TestWithParam<patterncase> {};

TEST_P(FilePattern, Matches) {
  const patterncase& c = GetParam();
  EXPECT_EQ(matchespatterns(c.name, c.patterns), c.matches) << '"' << c.patterns << "\" against \"" << c.name << '"';
}

INSTANTIATE_TEST_SUITE_P(Cases, FilePattern,
                         testing::Values(
                             // "*.*" is every name, with or without a dot, a leading dot or several.
                             patterncase{"*.*", "README", true}, patterncase{"*.*", "game.sve", true},
                             patterncase{"*.*", ".sve", true}, patterncase{"*.*", "a.tar.gz", true},
                             patterncase{"*.*", "ends.", true},
                             // "*." is the names without an extension.
                             patterncase{"*.", "README", true}, patterncase{"*.", "game.sve", false},
                             // A plain pattern wants its extension, in any case.
                             patterncase{"*.sve", "game.sve", true}, patterncase{"*.sve", "GAME.SVE", true},
                             patterncase{"*.SVE", "game.sve", true}, patterncase{"*.sve", ".sve", true},
                             patterncase{"*.sve", "game.sve.bak", false}, patterncase{"*.sve", "gamesve", false},
                             patterncase{"*.sve", "sve", false},
                             // Several patterns, with blanks around them and empty ones between.
                             patterncase{"*.sve;*.txt", "notes.txt", true},
                             patterncase{"*.sve; *.TXT ", "notes.txt", true},
                             patterncase{"*.sve;;*.txt", "README", false}, patterncase{"*.bak;*.*", "README", true},
                             // "?" is exactly one character; "*" may be none or many.
                             patterncase{"*.s?e", "game.sve", true}, patterncase{"*.s?e", "game.se", false},
                             patterncase{"*a*b*", "xxaxxbxx", true}, patterncase{"*a*b*", "xxbxxaxx", false},
                             patterncase{"*", "anything at all", true}, patterncase{"*name", "NAME", true}));

}  // namespace
}  // namespace cashvale
