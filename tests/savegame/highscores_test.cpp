// The high-score table's ranking, its entries and its text, which must read back as written.
#include "savegame/highscores.h"

#include <gtest/gtest.h>
#include <string>

#include "market/dayadvance.h"
#include "market/newgame.h"
#include "support/loggingmessagesandtunes.h"
#include "support/scriptedrandom.h"

namespace cashvale {
namespace {

// 2026-12-20 16:00:00 UTC and a day later.
constexpr std::int64_t noon = 1797782400;
// Hides the function cashvale::nextday within this unnamed namespace, so the test that advances
// days must call it by its qualified name.
constexpr std::int64_t nextday = noon + 86400;

// Name and days are the same in each entry made here, so two of them can differ only in objective,
// cash and date.
scoreentry gameover(int objective, double cash, std::int64_t when = noon) {
  return scoreentry{"Ann Other", false, objective, cash, 100, when, false};
}
// Has objective 3 like the furthest game over, so a win placed above gameover(3, 900000) gets
// there by the win alone.
scoreentry win(double cash, std::int64_t when = noon) {
  return scoreentry{"Ann Other", true, 3, cash, 450, when, false};
}

struct rankcase {
  const char* what;
  scoreentry higher, lower;
};

class Ranking : public testing::TestWithParam<rankcase> {};

// Asks both ways round, since a comparison that answered true each time would pass the first check
// alone.
TEST_P(Ranking, HigherAboveLowerAndNotTheOtherWay) {
  EXPECT_TRUE(ranksabove(GetParam().higher, GetParam().lower));
  EXPECT_FALSE(ranksabove(GetParam().lower, GetParam().higher));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Ranking,
    testing::Values(rankcase{"a win with little cash beats objective 3 with much", win(50000), gameover(3, 900000)},
                    rankcase{"a win beats a game over at objective 1", win(0), gameover(1, 1999)},
                    rankcase{"objective 2 beats objective 1 with more cash", gameover(2, 10), gameover(1, 1999)},
                    rankcase{"objective 3 beats objective 2", gameover(3, 0), gameover(2, 9999)},
                    rankcase{"more cash at the same objective", gameover(1, 1999), gameover(1, 1998)},
                    rankcase{"negative cash ranks below none", gameover(1, 0), gameover(1, -5)},
                    rankcase{"more cash between two wins", win(60001, nextday), win(60000)},
                    rankcase{"the earlier date with equal cash", gameover(2, 500), gameover(2, 500, nextday)},
                    rankcase{"the earlier win with equal cash", win(60000), win(60000, nextday)}));

// A comparison used for sorting must be false between equal entries; the standard sort's behaviour
// is undefined otherwise.
TEST(Ranking, EqualEntriesRankNeitherWay) { EXPECT_FALSE(ranksabove(gameover(1, 5), gameover(1, 5))); }

TEST(BestTable, KeepsTheTenBestInRankOrder) {
  std::vector<scoreentry> entries;
  // Cash goes in from lowest to highest and the win comes last, so the table is right only if
  // besttable really ranks the entries.
  for (int cash = 1; cash <= 12; ++cash) entries.push_back(gameover(1, cash * 100));
  entries.push_back(win(50000, nextday));
  const std::vector<scoreentry> table = besttable(entries);
  ASSERT_EQ(table.size(), tablelength);
  EXPECT_TRUE(table[0].won);
  // Of 13 entries the three lowest drop out. Behind the win, row 1 has 1200 and row 9 has 400,
  // which is (13 - i) * 100.
  for (std::size_t i = 1; i < table.size(); ++i) EXPECT_EQ(table[i].cash, double((13 - i) * 100)) << i;
}

TEST(BestTable, NewestIsTheLatestDateAndTheBetterRankOnATie) {
  // Rows 1 and 2 share the latest date, so the lower index is expected. The win in row 0 ranks
  // higher but is older.
  const std::vector<scoreentry> table = {win(50000), gameover(2, 10, nextday), gameover(1, 10, nextday),
                                         gameover(1, 5)};
  EXPECT_EQ(newestentry(table), 1u);
}

struct endcase {
  const char* what;
  int level;
  double cash;
  bool won;
  std::optional<int> objective;  // none: not entered
};

class EndedGame : public testing::TestWithParam<endcase> {};

TEST_P(EndedGame, TheEntryHoldsTheObjectiveReachedAndTheCash) {
  const endcase& c = GetParam();
  gamestate state;
  testkit::loggingmessagesandtunes out;
  newgame(state, out, out);
  state.level = std::int16_t(c.level);
  state.cash = c.cash;
  const auto entry = endedgame(state, c.won, true, "  Ann\tOther ", noon);
  ASSERT_EQ(entry.has_value(), c.objective.has_value());
  if (!entry) return;
  EXPECT_EQ(entry->objective, *c.objective);
  EXPECT_EQ(entry->won, c.won);
  EXPECT_EQ(entry->cash, c.cash);
  EXPECT_EQ(entry->name, "Ann Other");
  EXPECT_TRUE(entry->loaded);
  EXPECT_EQ(entry->when, noon);
}

INSTANTIATE_TEST_SUITE_P(Cases, EndedGame,
                         testing::Values(endcase{"game over at objective 1", 1, 1999, false, 1},
                                         endcase{"game over at objective 2", 2, 0, false, 2},
                                         endcase{"game over at objective 3", 3, 49999, false, 3},
                                         endcase{"a win", 3, 60000, true, 3},
                                         endcase{"an objective no game has", 7, 100, false, std::nullopt},
                                         endcase{"objective 0", 0, 100, false, std::nullopt}));

TEST(EndedGame, CountsTheDaysAdvancedSinceTheGameBegan) {
  gamestate state;
  testkit::loggingmessagesandtunes out;
  newgame(state, out, out);
  testkit::scriptedrandom random;
  for (int day = 0; day < 12; ++day) cashvale::nextday(state, random, out);
  EXPECT_EQ(daysplayed(state), 12);
  EXPECT_EQ(endedgame(state, false, false, "Ann", noon)->days, 12);
  newgame(state, out, out);
  EXPECT_EQ(daysplayed(state), 0);
}

struct namecase {
  std::string given, kept;
};

class TableName : public testing::TestWithParam<namecase> {};

TEST_P(TableName, IsCleanedAndCut) { EXPECT_EQ(tablename(GetParam().given), GetParam().kept); }

INSTANTIATE_TEST_SUITE_P(Cases, TableName,
                         testing::Values(namecase{"Ann Other", "Ann Other"}, namecase{"  Ann  ", "Ann"},
                                         namecase{"Ann\tOther\nX", "Ann Other X"}, namecase{"\x7f\x01", ""},
                                         namecase{std::string(150, 'a'), std::string(100, 'a')},
                                         // 99 bytes, then a two-byte letter that would straddle the cut.
                                         namecase{std::string(99, 'a') + "\xc3\xa9xyz", std::string(99, 'a')},
                                         namecase{"J\xc3\xa9r\xc3\xb4me", "J\xc3\xa9r\xc3\xb4me"}));

TEST(ScoreText, ReadsBackEveryEntryAsWritten) {
  // The entries are listed in rank order because the reader returns them ranked, and the
  // comparison below depends on order. They also try the limits: cash of 2^53 either way, time 0
  // at the start of 1970, and 253402300799, the last second of the year 9999 and so the last one
  // with a four-digit year.
  const std::vector<scoreentry> entries = {
      scoreentry{"J\xc3\xa9r\xc3\xb4me Dupont", true, 3, 9007199254740992.0, 450, 253402300799, true},
      scoreentry{"ann", false, 3, 12, 1000000, 0, false},
      scoreentry{"Ann Other", false, 2, 0, 0, noon, true},
      scoreentry{"x", false, 1, -9007199254740992.0, 100, nextday, false},
  };
  const std::string text = scoretext(entries);
  const readtable table = readscoretext(text);
  EXPECT_FALSE(table.damaged);
  EXPECT_EQ(table.entries, entries);
}

TEST(ScoreText, IsPlainLinesAPersonCanRead) {
  const std::string text = scoretext({win(60000), gameover(1, 1999)});
  // The newline at each end of the searched text makes it match a whole line. The name is the last
  // field, after the tabs that separate the others.
  EXPECT_NE(text.find("\nWon\t60000\t450\t2026-12-20 16:00:00\tnew\tAnn Other\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nObjective 1\t1999\t100\t2026-12-20 16:00:00\tnew\tAnn Other\n"), std::string::npos);
}

TEST(ScoreText, AnEmptyTableReadsBackEmpty) {
  const readtable table = readscoretext(scoretext({}));
  EXPECT_FALSE(table.damaged);
  EXPECT_TRUE(table.entries.empty());
  // A text of no bytes counts as an empty table, not as a foreign file.
  EXPECT_FALSE(readscoretext("").damaged);
}

TEST(ScoreText, HandEditedExtrasAreTakenBlankAndCommentLinesAndCarriageReturns) {
  std::string text = scoretext({gameover(1, 1999)});
  // The carriage return before the newline must not spoil the last field, or this entry would
  // count as damaged.
  text += "\n# a comment\r\nObjective 2\t5\t100\t2026-12-21 00:00:00\tloaded\tBo\r\n";
  const readtable table = readscoretext(text);
  EXPECT_FALSE(table.damaged);
  ASSERT_EQ(table.entries.size(), 2u);
  // The added line comes last in the text but first in the table, since objective 2 ranks above
  // objective 1.
  EXPECT_EQ(table.entries[0].objective, 2);
}

// Follows the bad line in each damage case, so its cash of 500 shows that the reader went on.
const std::string goodline = "Objective 2\t500\t250\t2026-12-20 16:00:00\tnew\tAnn Other";

struct damagecase {
  const char* what;
  // Given without its newline, which the test adds.
  std::string line;
};

class DamagedLine : public testing::TestWithParam<damagecase> {};

// Each bad line is left out and marks the table damaged; the good lines around it still count.
TEST_P(DamagedLine, IsLeftOutAndTheRestRead) {
  // The bad line stands between two good ones, so neither stopping at it nor dropping what came
  // before it would pass.
  const std::string text = scoretext({win(60000)}) + GetParam().line + "\n" + goodline + "\n";
  const readtable table = readscoretext(text);
  EXPECT_TRUE(table.damaged);
  ASSERT_EQ(table.entries.size(), 2u);
  EXPECT_TRUE(table.entries[0].won);
  EXPECT_EQ(table.entries[1].cash, 500);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedLine,
    testing::Values(damagecase{"objective 4", "Objective 4\t500\t250\t2026-12-20 16:00:00\tnew\tAnn"},
                    damagecase{"objective 0", "Objective 0\t500\t250\t2026-12-20 16:00:00\tnew\tAnn"},
                    damagecase{"result unknown", "Lost\t500\t250\t2026-12-20 16:00:00\tnew\tAnn"},
                    damagecase{"cash past 2^53", "Won\t9007199254740993\t250\t2026-12-20 16:00:00\tnew\tAnn"},
                    damagecase{"cash past 64 bits", "Won\t99999999999999999999\t250\t2026-12-20 16:00:00\tnew\tAnn"},
                    damagecase{"cash a fraction", "Won\t5.5\t250\t2026-12-20 16:00:00\tnew\tAnn"},
                    damagecase{"cash with a plus", "Won\t+5\t250\t2026-12-20 16:00:00\tnew\tAnn"},
                    damagecase{"negative days", "Won\t5\t-1\t2026-12-20 16:00:00\tnew\tAnn"},
                    damagecase{"month 13", "Won\t5\t1\t2026-13-20 16:00:00\tnew\tAnn"},
                    damagecase{"February 30", "Won\t5\t1\t2026-02-30 16:00:00\tnew\tAnn"},
                    damagecase{"hour 24", "Won\t5\t1\t2026-12-20 24:00:00\tnew\tAnn"},
                    damagecase{"before 1970", "Won\t5\t1\t1969-12-31 23:59:59\tnew\tAnn"},
                    damagecase{"a date not in form", "Won\t5\t1\t20 Dec 2026\tnew\tAnn"},
                    damagecase{"neither new nor loaded", "Won\t5\t1\t2026-12-20 16:00:00\tsaved\tAnn"},
                    damagecase{"no name", "Won\t5\t1\t2026-12-20 16:00:00\tnew\t"},
                    damagecase{"a name with blanks round it", "Won\t5\t1\t2026-12-20 16:00:00\tnew\t Ann"},
                    damagecase{"a field too many", "Won\t5\t1\t2026-12-20 16:00:00\tnew\tAnn\tx"},
                    damagecase{"a field too few", "Won\t5\t1\t2026-12-20 16:00:00\tnew"},
                    damagecase{"a line too long", "Won\t5\t1\t2026-12-20 16:00:00\tnew\t" + std::string(400, 'a')},
                    damagecase{"bytes that are no text", std::string("\x00\xff\x13Won\t5", 7)}));

TEST(DamagedText, ALastLineWithoutItsNewlineIsLeftOut) {
  // Cut inside the cash of the second line: "19" of "1999" must not be taken for the cash.
  std::string text = scoretext({win(60000), gameover(1, 1999)});
  // Keeps the first two digits of the cash, so the text ends in the middle of a line with no
  // newline.
  text.resize(text.find("1999") + 2);
  const readtable table = readscoretext(text);
  EXPECT_TRUE(table.damaged);
  ASSERT_EQ(table.entries.size(), 1u);
  EXPECT_TRUE(table.entries[0].won);
}

TEST(DamagedText, AForeignFileGivesNothing) {
  // The second text is a well-formed entry line, but it lacks what scoretext writes ahead of the
  // first entry, so it is not taken.
  for (const std::string& text :
       std::vector<std::string>{"[scores]\nfirst=Ann 5\n", "Won\t5\t1\t2026-12-20 16:00:00\tnew\tAnn\n",
                                std::string("\x89PNG\r\n\x1a\n", 8), std::string("no newline at all")}) {
    const readtable table = readscoretext(text);
    EXPECT_TRUE(table.damaged) << text;
    EXPECT_TRUE(table.entries.empty()) << text;
  }
}

TEST(DamagedText, TheStartOfALongerFileCountsAsDamaged) {
  const std::string text = scoretext({win(60000)});
  // The second argument says that the text is only the beginning of a longer file. The table is
  // then marked damaged although each line is whole, and the entry that was read is kept.
  const readtable table = readscoretext(text, true);
  EXPECT_TRUE(table.damaged);
  EXPECT_EQ(table.entries.size(), 1u);
}

}  // namespace
}  // namespace cashvale
