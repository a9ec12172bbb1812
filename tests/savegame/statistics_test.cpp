// The statistics over every game that ended: counting, their text, and their file beside the high-score table.
#include "savegame/statistics.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "devkit/tempfolder.h"
#include "savegame/scorefile.h"
#include "savegame/statisticsfile.h"
#include "support/unprivileged.h"

namespace cashvale {
namespace {

using cashvale::testkit::contentof;
using cashvale::testkit::tempfolder;
using cashvale::testkit::writecontent;
namespace fs = std::filesystem;

constexpr std::int64_t noon = 1797782400;  // 2026-12-20 16:00:00 UTC

scoreentry ended(bool won, int objective, double cash, std::int64_t days, bool loaded = false) {
  return scoreentry{"Ann Other", won, won ? 3 : objective, cash, days, noon, loaded};
}

std::string textof(const fs::path& file) {
  const auto content = contentof(file);
  return std::string(content.begin(), content.end());
}

void writetext(const fs::path& file, const std::string& text) {
  writecontent(file, std::vector<std::uint8_t>(text.begin(), text.end()));
}

TEST(Statistics, CountEachEndByItsResultAndKeepTheBestCashAndLongestGame) {
  gamestatistics statistics;
  EXPECT_EQ(statistics.played(), 0);
  EXPECT_FALSE(statistics.wonshare());
  EXPECT_FALSE(statistics.bestcash);
  EXPECT_FALSE(statistics.longestdays);
  statistics = counted(statistics, ended(false, 1, -40, 99));
  EXPECT_EQ(statistics.bestcash, -40);  // the only game's cash is the best, even below nothing
  statistics = counted(statistics, ended(false, 2, 9000, 240));
  statistics = counted(statistics, ended(true, 3, 61000, 450));
  statistics = counted(statistics, ended(false, 1, 1500, 100, true));
  EXPECT_EQ(statistics.won, 1);
  EXPECT_EQ(statistics.overat, (std::array<std::int64_t, 3>{2, 1, 0}));
  EXPECT_EQ(statistics.played(), 4);
  EXPECT_EQ(statistics.wonshare(), 0.25);
  EXPECT_EQ(statistics.bestcash, 61000);
  EXPECT_EQ(statistics.longestdays, 450);
}

TEST(Statistics, TheTextReadsBackAsItWasWritten) {
  gamestatistics none;
  gamestatistics some = counted(counted(none, ended(false, 3, -12, 0)), ended(true, 3, 9007199254740992.0, 1000000));
  for (const gamestatistics& statistics : {none, some}) {
    const readstatistics read = readstatisticstext(statisticstext(statistics));
    EXPECT_FALSE(read.damaged) << statisticstext(statistics);
    EXPECT_EQ(read.statistics, statistics);
  }
  EXPECT_EQ(statisticstext(some),
            "Cashvale statistics, format 1\n"
            "# changed only when a game ends; the best cash and the longest game once one has\n"
            "won\t1\n"
            "game over at objective 1\t0\n"
            "game over at objective 2\t0\n"
            "game over at objective 3\t1\n"
            "best cash\t9007199254740992\n"
            "longest game in days\t1000000\n");
}

struct damagedtext {
  const char* what;
  std::string text;
  bool cutshort;
  std::int64_t won;  // what is still read
  std::int64_t overat1;
};

const std::string head = "Cashvale statistics, format 1\n";
const std::string counts =
    "won\t2\ngame over at objective 1\t3\ngame over at objective 2\t0\ngame over at objective 3\t0\n";
const std::string rest = "best cash\t5000\nlongest game in days\t300\n";

class DamagedStatisticsText : public testing::TestWithParam<damagedtext> {};

TEST_P(DamagedStatisticsText, IsDamagedAndKeepsWhatCanBeRead) {
  const readstatistics read = readstatisticstext(GetParam().text, GetParam().cutshort);
  EXPECT_TRUE(read.damaged);
  EXPECT_EQ(read.statistics.won, GetParam().won);
  EXPECT_EQ(read.statistics.overat[0], GetParam().overat1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStatisticsText,
    testing::Values(damagedtext{"another heading", "Cashvale high scores, format 1\n" + counts + rest, false, 0, 0},
                    damagedtext{"a later format", "Cashvale statistics, format 2\n" + counts + rest, false, 0, 0},
                    damagedtext{"cut off in a number", head + counts + "best cash\t50", false, 2, 3},
                    damagedtext{"cut short by the size limit", head + counts + rest, true, 2, 3},
                    damagedtext{"a count missing", head + "won\t2\n" + rest, false, 2, 0},
                    damagedtext{"no best cash after games", head + counts + "longest game in days\t300\n", false, 2, 3},
                    damagedtext{"a best cash with no games",
                                head + "won\t0\ngame over at objective 1\t0\ngame over at objective 2\t0\n"
                                       "game over at objective 3\t0\nbest cash\t10\nlongest game in days\t1\n",
                                false, 0, 0},
                    damagedtext{"a negative count", head + "won\t-2\n" + counts.substr(6) + rest, false, 0, 3},
                    damagedtext{"a count twice", head + counts + "won\t7\n" + rest, false, 2, 3},
                    damagedtext{"an unknown line", head + counts + rest + "lost\t4\n", false, 2, 3},
                    damagedtext{"a number with a sign", head + "won\t+2\n" + counts.substr(6) + rest, false, 0, 3},
                    damagedtext{"a blank file of bytes", std::string(3, '\0'), false, 0, 0}),
    [](const auto& info) {
      std::string name;
      for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

class StatisticsFile : public testing::Test {
 protected:
  tempfolder folder;
  fs::path data = folder / "cashvale";
  fs::path file = data / statisticsfilename;
};

TEST_F(StatisticsFile, AMissingFileCountsNoGamesAndEachEndCountsOnce) {
  EXPECT_FALSE(readstatisticsfile(data).damaged);
  EXPECT_EQ(readstatisticsfile(data).statistics, gamestatistics{});
  const fileoutcome first = countgame(data, ended(false, 1, 1200, 100));
  EXPECT_TRUE(first.kept);
  EXPECT_EQ(first.file, file);
  // A game continued from a saved file counts once when it ends, like any other.
  ASSERT_TRUE(countgame(data, ended(true, 3, 52000, 270, true)).kept);
  const readstatistics read = readstatisticsfile(data);
  EXPECT_FALSE(read.damaged);
  EXPECT_EQ(read.statistics.played(), 2);
  EXPECT_EQ(read.statistics.won, 1);
  EXPECT_EQ(read.statistics.overat[0], 1);
  EXPECT_EQ(read.statistics.bestcash, 52000);
  EXPECT_EQ(read.statistics.longestdays, 270);
  // The statistics go beside the table and share its lock; nothing else is left.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(data)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".highscores.lock", statisticsfilename}));
}

TEST_F(StatisticsFile, ADamagedFileIsReadAsFarAsItGoesThenPutAside) {
  fs::create_directories(data);
  const std::string damaged = head + counts + "best cash\t5000\nlongest game in days\tmany\n";
  writetext(file, damaged);
  const readstatistics before = readstatisticsfile(data);
  EXPECT_TRUE(before.damaged);
  EXPECT_EQ(before.statistics.played(), 5);
  const fileoutcome result = countgame(data, ended(false, 1, 100, 100));
  ASSERT_TRUE(result.kept) << result.whynot;
  ASSERT_TRUE(result.damagedfile);
  EXPECT_EQ(*result.damagedfile, data / "statistics.txt.damaged");
  EXPECT_EQ(textof(*result.damagedfile), damaged);
  // Said once: the new file holds what could be read, and is whole.
  const readstatistics after = readstatisticsfile(data);
  EXPECT_FALSE(after.damaged);
  EXPECT_EQ(after.statistics.played(), 6);
  EXPECT_EQ(after.statistics.bestcash, 5000);
  EXPECT_EQ(after.statistics.longestdays, 100);
  EXPECT_FALSE(countgame(data, ended(false, 1, 100, 100)).damagedfile);
}

TEST_F(StatisticsFile, AFileThatCannotBeReadIsDamagedForShowingAndLeftAlone) {
  cashvale::testkit::asunprivileged(folder.path(), [&] {
    ASSERT_TRUE(countgame(data, ended(false, 1, 100, 100)).kept);
    fs::permissions(file, fs::perms::none);
    EXPECT_TRUE(readstatisticsfile(data).damaged);
    const fileoutcome result = countgame(data, ended(false, 1, 100, 100));
    EXPECT_FALSE(result.kept);
    EXPECT_FALSE(result.damagedfile);
    EXPECT_NE(result.whynot.find("it cannot be read"), std::string::npos) << result.whynot;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readstatisticsfile(data).statistics.played(), 1);
  });
}

TEST_F(StatisticsFile, ALockHeldTooLongCountsNothingButReturns) {
  ASSERT_TRUE(countgame(data, ended(false, 1, 100, 100)).kept);
  const int held = ::open((data / ".highscores.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // The table's lock guards the statistics too, so a game's end never counts in one copy while another writes.
  const fileoutcome result = countgame(data, ended(false, 1, 100, 100), std::chrono::milliseconds(50));
  EXPECT_FALSE(result.kept);
  EXPECT_NE(result.whynot.find("held its lock file"), std::string::npos) << result.whynot;
  EXPECT_FALSE(clearstatistics(data, std::chrono::milliseconds(50)).kept);
  EXPECT_EQ(readstatisticsfile(data).statistics.played(), 1);
  ::close(held);
  EXPECT_TRUE(countgame(data, ended(false, 1, 100, 100), std::chrono::milliseconds(50)).kept);
  EXPECT_EQ(readstatisticsfile(data).statistics.played(), 2);
}

TEST_F(StatisticsFile, ClearingOneLeavesTheOther) {
  for (int game = 0; game < 3; ++game) {
    ASSERT_TRUE(enterscore(data, ended(false, 2, 3000 + game, 180)).kept);
    ASSERT_TRUE(countgame(data, ended(false, 2, 3000 + game, 180)).kept);
  }
  const std::string table = textof(data / scorefilename);
  ASSERT_TRUE(clearstatistics(data).kept);
  EXPECT_EQ(readstatisticsfile(data).statistics, gamestatistics{});
  EXPECT_FALSE(readstatisticsfile(data).damaged);
  EXPECT_EQ(textof(data / scorefilename), table);

  ASSERT_TRUE(countgame(data, ended(true, 3, 70000, 460)).kept);
  const std::string statistics = textof(file);
  ASSERT_TRUE(clearscores(data).kept);
  EXPECT_TRUE(readscorefile(data).entries.empty());
  EXPECT_FALSE(readscorefile(data).damaged);
  EXPECT_EQ(textof(file), statistics);
}

TEST_F(StatisticsFile, ClearingADamagedFilePutsItAsideFirst) {
  fs::create_directories(data);
  writetext(file, "not the game's\n");
  writetext(data / scorefilename, "nor this\n");
  const fileoutcome statistics = clearstatistics(data), table = clearscores(data);
  ASSERT_TRUE(statistics.kept && table.kept);
  EXPECT_EQ(textof(data / "statistics.txt.damaged"), "not the game's\n");
  EXPECT_EQ(textof(data / "highscores.txt.damaged"), "nor this\n");
  EXPECT_FALSE(readstatisticsfile(data).damaged);
  EXPECT_FALSE(readscorefile(data).damaged);
}

// A program killed while writing the statistics leaves at most its temporary file: the old
// statistics stay as they were, and the next game's end counts from them.
TEST_F(StatisticsFile, AWriteCutShortByACrashDistortsNothing) {
  ASSERT_TRUE(countgame(data, ended(false, 1, 100, 100)).kept);
  const fs::path temporary = data / ".statistics.txt.cashvale.tmp";
  writetext(temporary, head + "won\t999\n");
  EXPECT_EQ(readstatisticsfile(data).statistics.played(), 1);
  EXPECT_FALSE(readstatisticsfile(data).damaged);
  ASSERT_TRUE(countgame(data, ended(false, 1, 100, 100)).kept);
  EXPECT_EQ(readstatisticsfile(data).statistics.played(), 2);
  EXPECT_EQ(readstatisticsfile(data).statistics.won, 0);
  EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(StatisticsFile, TwoProgramsCountingAtOnceCountEveryGame) {
  fs::create_directories(data);
  constexpr int perprogram = 5;
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  pid_t children[2];
  for (int program = 0; program < 2; ++program) {
    children[program] = ::fork();
    ASSERT_GE(children[program], 0);
    if (children[program] == 0) {
      ::close(go[1]);
      char byte;
      while (::read(go[0], &byte, 1) > 0) {
      }
      bool allkept = true;
      for (int i = 0; i < perprogram; ++i)
        allkept &= countgame(data, ended(program == 1, 1, 100, 100), std::chrono::milliseconds(20000)).kept;
      ::_exit(allkept ? 0 : 1);
    }
  }
  ::close(go[0]);
  ::close(go[1]);
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const readstatistics read = readstatisticsfile(data);
  EXPECT_FALSE(read.damaged);
  EXPECT_EQ(read.statistics.won, perprogram);
  EXPECT_EQ(read.statistics.overat[0], perprogram);
}

}  // namespace
}  // namespace cashvale
