// File names of any bytes: how they are shown, and how a shown or typed name turns back into bytes.
#include "savegame/nametext.h"

#include <gtest/gtest.h>
#include <string>

#include "devkit/tempfolder.h"
#include "market/newgame.h"
#include "savegame/filepattern.h"
#include "savegame/readgame.h"
#include "savegame/writegame.h"
#include "support/loggingmessagesandtunes.h"

namespace cashvale {
namespace {

using cashvale::testkit::loggingmessagesandtunes;
using cashvale::testkit::tempfolder;

// The bytes as C escapes, readable in a failure message whatever they hold.
std::string escaped(const std::string& bytes) {
  std::string out;
  for (const unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F) {
      out += char(c);
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

const std::string mark(strangebytemark);

struct namecase {
  const char* what;
  std::string bytes;
  std::string shown;
};

class NameText : public testing::TestWithParam<namecase> {};

// Each name shows as expected, and its shown text gives back its very bytes.
TEST_P(NameText, ShowsReadablyAndGivesBackItsBytes) {
  const namecase& c = GetParam();
  EXPECT_EQ(escaped(shownname(c.bytes)), escaped(c.shown)) << c.what;
  EXPECT_TRUE(isutf8(shownname(c.bytes))) << c.what;
  EXPECT_EQ(escaped(namebytes(shownname(c.bytes))), escaped(c.bytes)) << c.what;
  EXPECT_EQ(isutf8(c.bytes), c.bytes == c.shown) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameText,
    testing::Values(
        namecase{"plain", "game.sve", "game.sve"},
        namecase{"UTF-8 accents stay", "M\xC3\xBCller \xC3\xA9t\xC3\xA9.sve", "M\xC3\xBCller \xC3\xA9t\xC3\xA9.sve"},
        namecase{"UTF-8 of three and four bytes", "\xE2\x82\xAC\xF0\x9F\x8E\xB2.sve",
                 "\xE2\x82\xAC\xF0\x9F\x8E\xB2.sve"},
        namecase{"a real replacement character", "a\xEF\xBF\xBD.sve", "a\xEF\xBF\xBD.sve"},
        namecase{"a Latin-1 letter", "M\xFCller.sve", "M\xC3\xBC" + mark + "ller.sve"},
        namecase{"a byte Latin-1 has no letter for", "a\x85.sve", "a85" + mark + ".sve"},
        namecase{"the invisible soft hyphen", "a\xAD.sve", "aAD" + mark + ".sve"},
        namecase{"a lone 0xFF", "a\xFF.sve", "a\xC3\xBF" + mark + ".sve"},
        namecase{"a sequence cut short", "a\xC3.sve", "a\xC3\x83" + mark + ".sve"},
        namecase{"a stray continuation byte", "\x80x", "80" + mark + "x"},
        namecase{"an overlong slash", "\xC0\xAF", "\xC3\x80" + mark + "\xC2\xAF" + mark},
        namecase{"a surrogate", "\xED\xA0\x80", "\xC3\xAD" + mark + "A0" + mark + "80" + mark},
        namecase{"past U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4" + mark + "90" + mark + "80" + mark + "80" + mark},
        namecase{"marked bytes in a row", "\xFF\xFF", "\xC3\xBF" + mark + "\xC3\xBF" + mark},
        namecase{"hex digits before a marked byte", "8\x85", "885" + mark}));

// What the player types means the bytes its marks stand for, and nothing more.
struct typedcase {
  const char* what;
  std::string typed;
  std::string bytes;
};

class TypedName : public testing::TestWithParam<typedcase> {};

TEST_P(TypedName, MeansTheBytesItsMarksShow) {
  EXPECT_EQ(escaped(namebytes(GetParam().typed)), escaped(GetParam().bytes)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Typed, TypedName,
    testing::Values(typedcase{"no mark", "M\xC3\xBCller.sve", "M\xC3\xBCller.sve"},
                    typedcase{"a marked letter", "M\xC3\xBC" + mark + "ller2.sve", "M\xFCller2.sve"},
                    typedcase{"a mark after ASCII is a character of its own", "a" + mark + ".sve", "a" + mark + ".sve"},
                    typedcase{"a mark first", mark + "x", mark + "x"},
                    typedcase{"a mark after a letter past Latin-1", "\xE2\x82\xAC" + mark, "\xE2\x82\xAC" + mark},
                    typedcase{"hex digits of a byte with a letter are text", "FC" + mark, "FC" + mark},
                    typedcase{"lower-case hex digits are text", "8a" + mark, "8a" + mark},
                    typedcase{"a second mark takes nothing", "\xC3\xBF" + mark + mark, "\xFF" + mark}));

// "?" is one character whatever its bytes; the rest matches byte for byte.
struct patterncase {
  const char* pattern;
  std::string name;
  bool matches;
};

class BytePattern : public testing::TestWithParam<patterncase> {};

TEST_P(BytePattern, Matches) {
  const patterncase& c = GetParam();
  EXPECT_EQ(matchespatterns(c.name, c.pattern), c.matches) << c.pattern << " against " << escaped(c.name);
}

INSTANTIATE_TEST_SUITE_P(Patterns, BytePattern,
                         testing::Values(patterncase{"M?ller.sve", "M\xC3\xBCller.sve", true},
                                         patterncase{"M?ller.sve", "M\xFCller.sve", true},
                                         patterncase{"M??ller.sve", "M\xC3\xBCller.sve", false},
                                         patterncase{"a?.sve", "a\xF0\x9F\x8E\xB2.sve", true},
                                         patterncase{"a?.sve", "a\xEF\xBF\xBD.sve", true},
                                         patterncase{"a??.sve", "a\xC3.sve", false},
                                         patterncase{"*\xFF*", "a\xFF.sve", true},
                                         patterncase{"*\xFF*", "a\xEF\xBF\xBD.sve", false},
                                         patterncase{"*.sve", "M\xFCller.sve", true}));

// The notes name a file as the windows show it, so two files that differ in
// bytes alone are never named alike.
TEST(NameNotes, ANoteNamesTheFileWithItsMarks) {
  tempfolder folder;
  loggingmessagesandtunes quiet, out;
  gamestate state;
  newgame(state, quiet, quiet);
  ASSERT_FALSE(readgame(state, folder / "a\xFF.sve", out));
  ASSERT_EQ(out.notes.size(), 1u);
  const std::string shownpath = (folder / "a").string() + "\xC3\xBF" + mark + ".sve";
  EXPECT_EQ(escaped(out.notes[0]), escaped("Cannot load \"" + shownpath + "\": there is no such file."));
}

}  // namespace
}  // namespace cashvale
