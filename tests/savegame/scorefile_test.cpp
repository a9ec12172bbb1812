// The high-score file in its folder: entered into and read back, damaged files put aside, two programs at once.
#include "savegame/scorefile.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <random>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "devkit/tempfolder.h"
#include "savegame/records.h"
#include "support/unprivileged.h"

namespace cashvale {
namespace {

using cashvale::testkit::contentof;
using cashvale::testkit::tempfolder;
using cashvale::testkit::writecontent;
namespace fs = std::filesystem;

constexpr std::int64_t noon = 1797782400;  // 2026-12-20 16:00:00 UTC

// Games differ just in cash, time and whether they were won, so a test can build the same entry
// again and compare it whole.
scoreentry game(double cash, std::int64_t when = noon, bool won = false) {
  return scoreentry{"Ann Other", won, won ? 3 : 1, cash, 100, when, false};
}

bytes textbytes(const std::string& text) { return bytes(text.begin(), text.end()); }

class ScoreFile : public testing::Test {
 protected:
  tempfolder folder;
  fs::path scores = folder / "cashvale";
  fs::path file = scores / scorefilename;
};

TEST_F(ScoreFile, ANewFolderAndFileHoldTheEntry) {
  const entryoutcome result = enterscore(scores, game(1999));
  EXPECT_TRUE(result.kept);
  EXPECT_FALSE(result.damagedfile);
  const readtable table = readscorefile(scores);
  EXPECT_FALSE(table.damaged);
  EXPECT_EQ(table.entries, std::vector<scoreentry>{game(1999)});
}

TEST_F(ScoreFile, EntriesMergeInRankOrderAndOnlyTheTenBestStay) {
  for (int i = 1; i <= 12; ++i) ASSERT_TRUE(enterscore(scores, game(i * 10, noon + i)).kept);
  ASSERT_TRUE(enterscore(scores, game(60000, noon + 20, true)).kept);
  const readtable table = readscorefile(scores);
  ASSERT_EQ(table.entries.size(), tablelength);
  EXPECT_TRUE(table.entries[0].won);
  EXPECT_EQ(table.entries[1].cash, 120);
  EXPECT_EQ(table.entries[9].cash, 40);
  // Nothing but the table and its lock is left in the folder.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(scores)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".highscores.lock", scorefilename}));
}

TEST_F(ScoreFile, AMissingFileIsAnEmptyTable) {
  // Even the folder is missing here, and reading still gives an empty table without damage.
  const readtable table = readscorefile(scores);
  EXPECT_FALSE(table.damaged);
  EXPECT_TRUE(table.entries.empty());
}

struct damagedfile {
  const char* what;
  // A function rather than ready bytes, so the content, ten megabytes in one case, is built when
  // its test runs and not when the cases are registered.
  std::function<bytes()> content;
  std::size_t readable;  // entries that can still be read
};

bytes twogoodgames() { return textbytes(scoretext({game(60000, noon, true), game(1999)})); }

bytes truncated() {
  bytes content = twogoodgames();
  // Five bytes off the end spoil the last line, so one of the two games can still be read.
  content.resize(content.size() - 5);
  return content;
}

bytes randombytes() {
  // The seed is fixed and this generator's sequence is laid down by the standard, so every run
  // tests the same bytes.
  std::mt19937 generator(24);
  bytes content(4096);
  for (auto& b : content) b = std::uint8_t(generator());
  return content;
}

bytes withlonglinefirst() {
  std::string text = scoretext({game(60000, noon, true)});
  // The overlong line stands between two good ones. Both of those are expected back, so the reader
  // has to skip to the end of the long line and go on.
  text += "Objective 1\t5\t1\t2026-12-20 16:00:00\tnew\t" + std::string(5000, 'x') + "\n";
  text += "Objective 1\t6\t1\t2026-12-20 16:00:00\tnew\tBo\n";
  return textbytes(text);
}

bytes tenmegabytes() {
  bytes content = twogoodgames();
  // Each filler line is 2 + 97 + 1 = 100 bytes. The two games come first, so they are found
  // although the file is far larger than a score file may be.
  const std::string filler = "# " + std::string(97, 'z') + "\n";
  while (content.size() < 10 * 1024 * 1024) content.insert(content.end(), filler.begin(), filler.end());
  return content;
}

bytes fieldoutofrange() {
  std::string text = scoretext({game(1999)});
  // The line has the same shape as the good ones above, but its first field is 9; it alone is
  // lost, and the game before it counts.
  text += "Objective 9\t5\t1\t2026-12-20 16:00:00\tnew\tBo\n";
  return textbytes(text);
}

class DamagedScoreFile : public ScoreFile, public testing::WithParamInterface<damagedfile> {};

// What can be read is shown and kept; the file itself goes aside untouched, and the new one is whole.
TEST_P(DamagedScoreFile, IsReadAsFarAsItGoesThenPutAside) {
  fs::create_directories(scores);
  const bytes content = GetParam().content();
  writecontent(file, content);

  const readtable shown = readscorefile(scores);
  EXPECT_TRUE(shown.damaged);
  EXPECT_EQ(shown.entries.size(), GetParam().readable);

  const entryoutcome result = enterscore(scores, game(7, noon + 60));
  EXPECT_TRUE(result.kept);
  ASSERT_TRUE(result.damagedfile);
  EXPECT_EQ(*result.damagedfile, scores / "highscores.txt.damaged");
  EXPECT_EQ(contentof(*result.damagedfile), content);

  const readtable after = readscorefile(scores);
  EXPECT_FALSE(after.damaged);
  EXPECT_EQ(after.entries.size(), GetParam().readable + 1);
  EXPECT_LE(fs::file_size(file), largestscorefile);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedScoreFile,
                         testing::Values(damagedfile{"truncated", truncated, 1},
                                         damagedfile{"random bytes", randombytes, 0},
                                         damagedfile{"a line too long", withlonglinefirst, 2},
                                         damagedfile{"10 MB", tenmegabytes, 2},
                                         damagedfile{"a field out of range", fieldoutofrange, 1}));

TEST_F(ScoreFile, ASecondDamagedFileDoesNotReplaceTheFirstPutAside) {
  fs::create_directories(scores);
  writecontent(file, textbytes("first damage\n"));
  ASSERT_TRUE(enterscore(scores, game(1)).kept);
  writecontent(file, textbytes("second damage\n"));
  const entryoutcome result = enterscore(scores, game(2));
  ASSERT_TRUE(result.damagedfile);
  EXPECT_EQ(*result.damagedfile, scores / "highscores.txt.damaged-2");
  EXPECT_EQ(contentof(scores / "highscores.txt.damaged"), textbytes("first damage\n"));
  EXPECT_EQ(readscorefile(scores).entries.size(), 1u);  // the first entry went with the second damage
}

TEST_F(ScoreFile, AFolderInPlaceOfTheFileIsPutAside) {
  fs::create_directories(file);
  EXPECT_TRUE(readscorefile(scores).damaged);
  const entryoutcome result = enterscore(scores, game(5));
  EXPECT_TRUE(result.kept);
  EXPECT_TRUE(fs::is_directory(scores / "highscores.txt.damaged"));
  EXPECT_EQ(readscorefile(scores).entries.size(), 1u);
}

TEST_F(ScoreFile, APipeInPlaceOfTheFileNeverHoldsTheGameUp) {
  fs::create_directories(scores);
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  EXPECT_TRUE(readscorefile(scores).damaged);
  EXPECT_TRUE(enterscore(scores, game(5)).kept);
  EXPECT_EQ(readscorefile(scores).entries.size(), 1u);
}

TEST_F(ScoreFile, NoPlaceToKeepItIsToldAndNothingElseHappens) {
  // A plain file where the folder should be.
  writecontent(folder / "blocked", textbytes("x"));
  EXPECT_FALSE(enterscore(folder / "blocked", game(5)).kept);
  EXPECT_FALSE(enterscore(folder / "blocked" / "deeper", game(5)).kept);
}

// A write that fails part-way, as on a full disk: here files may not grow past a few bytes.
TEST_F(ScoreFile, AFailedWriteKeepsNothingAndLeavesTheOldTableWhole) {
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(enterscore(scores, game(i, noon + i)).kept);
  const bytes before = contentof(file);
  const auto oldhandler = ::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 100;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const bool kept = enterscore(scores, game(99, noon + 99)).kept;
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldhandler);
  EXPECT_FALSE(kept);
  EXPECT_EQ(contentof(file), before);
  EXPECT_EQ(readscorefile(scores).entries.size(), 5u);
}

class ReadOnlyScoreFolder : public ScoreFile, public testing::WithParamInterface<bool> {};

// With its lock file left from before, the folder still takes no new file: nothing is written in place.
TEST_P(ReadOnlyScoreFolder, KeepsNothingAndChangesNothing) {
  ASSERT_TRUE(enterscore(scores, game(5)).kept);
  const bytes before = contentof(file);
  const bool lockfilethere = GetParam();
  if (lockfilethere)
    fs::permissions(scores / ".highscores.lock", fs::perms::all, fs::perm_options::add);
  else
    fs::remove(scores / ".highscores.lock");
  // Readable and searchable by all, written by none (but root, who runs nothing of it).
  fs::permissions(scores, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(file, fs::perms::all, fs::perm_options::add);  // the file itself could be written
  cashvale::testkit::asunprivileged(folder.path(), [&] {
    EXPECT_FALSE(enterscore(scores, game(6)).kept);
    EXPECT_EQ(readscorefile(scores).entries.size(), 1u);
  });
  fs::permissions(scores, fs::perms::owner_all);
  EXPECT_EQ(contentof(file), before);
}

INSTANTIATE_TEST_SUITE_P(LockFile, ReadOnlyScoreFolder, testing::Bool());

// The account the tests hand folders to, and the root that owns the rest.
struct otheruser {
  uid_t uid = 65534;
  gid_t gid = 65534;
};

otheruser nobodyuser() {
  otheruser user;
  if (const passwd* nobody = ::getpwnam("nobody")) {
    user.uid = nobody->pw_uid;
    user.gid = nobody->pw_gid;
  }
  return user;
}

void ownedby(const fs::path& name, const otheruser& user) {
  ASSERT_EQ(::lchown(name.c_str(), user.uid, user.gid), 0) << name;
}

// A full table of long names: a better game with a short name pushes one out, and the table gets shorter.
std::vector<scoreentry> longnamedgames() {
  std::vector<scoreentry> games;
  for (int i = 0; i < int(tablelength); ++i) {
    scoreentry entry = game(100 + i, noon + i);
    entry.name = std::string(90, char('a' + i));
    games.push_back(entry);
  }
  return games;
}

// A case's name for the test's name: its description, with every other character an underscore.
template <class testcase>
std::string casename(const testing::TestParamInfo<testcase>& info) {
  std::string name = info.param.what;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

struct linkedtable {
  const char* what;
  std::function<std::string()> before;  // the shared file's content
  bool kept;
};

// The player's table is a link to a file that others may write too, in a folder the player cannot
// make files in: the file is written over in place, and afterwards holds exactly the new table.
class LinkedSharedTable : public ScoreFile, public testing::WithParamInterface<linkedtable> {};

TEST_P(LinkedSharedTable, HoldsExactlyTheNewTableOrStaysAsItWas) {
  if (::geteuid() != 0) GTEST_SKIP() << "a folder the player cannot make files in needs root to own it";
  const otheruser player = nobodyuser();
  const fs::path shared = folder / "shared", target = shared / "table.txt";
  fs::create_directories(shared);
  fs::permissions(shared, fs::perms(0755));
  const std::string before = GetParam().before();
  writecontent(target, textbytes(before));
  fs::permissions(target, fs::perms(0666));
  fs::create_directories(scores);
  fs::create_symlink(target, file);
  ownedby(scores, player);
  ownedby(file, player);

  const scoreentry entry = game(5000, noon + 600);
  cashvale::testkit::asunprivileged(folder.path(), [&] {
    ASSERT_FALSE(cashvale::testkit::canmakefilein(shared));
    const entryoutcome result = enterscore(scores, entry);
    EXPECT_EQ(result.kept, GetParam().kept) << result.whynot;
    EXPECT_EQ(result.whynot.empty(), GetParam().kept) << result.whynot;
  });
  EXPECT_TRUE(fs::is_symlink(file)) << "the link was put aside";
  const std::string after = [&] {
    const bytes content = contentof(target);
    return std::string(content.begin(), content.end());
  }();
  if (GetParam().kept) {
    std::vector<scoreentry> entries = readscoretext(before).entries;
    entries.push_back(entry);
    EXPECT_EQ(after, scoretext(besttable(entries)));
    EXPECT_FALSE(readscorefile(scores).damaged);
  } else {
    EXPECT_EQ(after, before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkedSharedTable,
    testing::Values(
        linkedtable{"a longer table is cut to the new one", [] { return scoretext(longnamedgames()); }, true},
        linkedtable{"a shorter table grows", [] { return scoretext({game(7)}); }, true},
        linkedtable{"an empty file takes the table", [] { return std::string(); }, true},
        linkedtable{"a damaged table cannot be put aside", [] { return std::string("not a table\n"); }, false}),
    casename<linkedtable>);

struct sharedfolderlink {
  const char* what;
  bool link;
  bool linkbyplayer;  // else by the folder's owner, whom the kernel's rule would follow
};

// A folder that anyone may write, of another user's: the table there is made by the player,
// and a link at its name is followed whoever made it, not even to a file of the player's own.
class SharedFolderLink : public ScoreFile, public testing::WithParamInterface<sharedfolderlink> {};

TEST_P(SharedFolderLink, IsNeverFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "a link of another user's needs root to make it";
  const otheruser player = nobodyuser();
  const fs::path mine = folder / "mine", pointedat = mine / "table.txt";
  fs::create_directories(mine);
  ownedby(mine, player);
  fs::create_directories(scores);
  fs::permissions(scores, fs::perms(01777));
  if (GetParam().link) {
    fs::create_symlink(pointedat, file);
    if (GetParam().linkbyplayer) ownedby(file, player);
  }
  cashvale::testkit::asunprivileged(folder.path(), [&] {
    const entryoutcome result = enterscore(scores, game(5));
    EXPECT_EQ(result.kept, !GetParam().link) << result.whynot;
    if (GetParam().link) {
      EXPECT_NE(result.whynot.find("link"), std::string::npos) << result.whynot;
    }
  });
  EXPECT_FALSE(fs::exists(fs::symlink_status(pointedat))) << "a file was made where the link points";
  EXPECT_EQ(fs::is_symlink(file), GetParam().link);
  if (!GetParam().link) {
    EXPECT_EQ(readscorefile(scores).entries.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SharedFolderLink,
                         testing::Values(sharedfolderlink{"no link: the table is made", false, false},
                                         sharedfolderlink{"a link of the folder's owner", true, false},
                                         sharedfolderlink{"a link of the player's own", true, true}),
                         casename<sharedfolderlink>);

struct unkeptcase {
  const char* what;
  // Makes the folder unfit; returns a descriptor to keep open until the end, or -1.
  std::function<int(const fs::path& scores)> prepare;
  const char* reason;  // a part of the reason given
};

// Each entry that is not kept says where and why, for the player to put it right.
class UnkeptEntry : public ScoreFile, public testing::WithParamInterface<unkeptcase> {};

TEST_P(UnkeptEntry, NamesTheFileAndTheReason) {
  const int held = GetParam().prepare(scores);
  const entryoutcome result = enterscore(scores, game(5), std::chrono::milliseconds(50));
  if (held >= 0) ::close(held);
  EXPECT_FALSE(result.kept);
  EXPECT_EQ(result.file, file);
  EXPECT_NE(result.whynot.find(GetParam().reason), std::string::npos) << result.whynot;
}

int blockedbyafile(const fs::path& scores) {
  writecontent(scores, textbytes("x"));
  return -1;
}

// The lock is per open file, so this process's own second open waits as another program would.
int lockheld(const fs::path& scores) {
  fs::create_directories(scores);
  const int held = ::open((scores / ".highscores.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (held >= 0) ::flock(held, LOCK_EX);
  return held;
}

int folderatlockname(const fs::path& scores) {
  fs::create_directories(scores / ".highscores.lock");
  return -1;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnkeptEntry,
    testing::Values(unkeptcase{"a file where the folder goes", blockedbyafile, "its folder's name is taken by a file"},
                    unkeptcase{"a lock held too long", lockheld, "held its lock file"},
                    unkeptcase{"a folder at the lock file's name", folderatlockname, "its lock file \""}),
    casename<unkeptcase>);

TEST_F(ScoreFile, ALockHeldTooLongKeepsNothingButReturns) {
  fs::create_directories(scores);
  const int held = ::open((scores / ".highscores.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // The lock is per open file, so this process's own second open waits as another program would.
  EXPECT_FALSE(enterscore(scores, game(5), std::chrono::milliseconds(50)).kept);
  ::close(held);
  EXPECT_TRUE(enterscore(scores, game(5), std::chrono::milliseconds(50)).kept);
}

TEST_F(ScoreFile, TwoProgramsEnteringAtOnceBothKeepEveryEntry) {
  fs::create_directories(scores);
  constexpr int perprogram = 5;
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  pid_t children[2];
  for (int program = 0; program < 2; ++program) {
    children[program] = ::fork();
    ASSERT_GE(children[program], 0);
    if (children[program] == 0) {
      // Both start once the pipe is closed, so their records overlap.
      ::close(go[1]);
      char byte;
      while (::read(go[0], &byte, 1) > 0) {
      }
      bool allkept = true;
      for (int i = 0; i < perprogram; ++i)
        allkept &= enterscore(scores, game(program * 100 + i, noon + i), std::chrono::milliseconds(20000)).kept;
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
  const readtable table = readscorefile(scores);
  EXPECT_FALSE(table.damaged);
  ASSERT_EQ(table.entries.size(), std::size_t(2 * perprogram));
  std::vector<double> cash;
  for (const scoreentry& entry : table.entries) cash.push_back(entry.cash);
  EXPECT_EQ(cash, (std::vector<double>{104, 103, 102, 101, 100, 4, 3, 2, 1, 0}));
}

// Two players whose tables are links to one shared file, in a folder neither may make files in,
// each locking a folder of their own: the shared file's lock keeps every entry of both.
TEST_F(ScoreFile, TwoPlayersSharingATableThroughLinksBothKeepEveryEntry) {
  if (::geteuid() != 0) GTEST_SKIP() << "a folder the players cannot make files in needs root to own it";
  const otheruser player = nobodyuser();
  const fs::path shared = folder / "shared", target = shared / "table.txt";
  fs::create_directories(shared);
  fs::permissions(shared, fs::perms(0755));
  writecontent(target, textbytes(scoretext({})));
  fs::permissions(target, fs::perms(0666));
  ownedby(folder.path(), player);
  constexpr int perprogram = 5;
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  pid_t children[2];
  for (int program = 0; program < 2; ++program) {
    const fs::path own = folder / ("player" + std::to_string(program));
    fs::create_directories(own);
    fs::create_symlink(target, own / scorefilename);
    ownedby(own, player);
    ownedby(own / scorefilename, player);
    std::fflush(nullptr);
    children[program] = ::fork();
    ASSERT_GE(children[program], 0);
    if (children[program] == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(player.gid) != 0 || ::setuid(player.uid) != 0) ::_exit(2);
      ::close(go[1]);
      char byte;
      while (::read(go[0], &byte, 1) > 0) {
      }
      bool allkept = true;
      for (int i = 0; i < perprogram; ++i)
        allkept &= enterscore(own, game(program * 100 + i, noon + i), std::chrono::milliseconds(20000)).kept;
      ::_exit(allkept ? 0 : 1);
    }
  }
  ::close(go[0]);
  ::close(go[1]);
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a player's entry was not kept";
  }
  const bytes content = contentof(target);
  const readtable table = readscoretext(std::string(content.begin(), content.end()));
  EXPECT_FALSE(table.damaged);
  EXPECT_EQ(table.entries.size(), std::size_t(2 * perprogram));
}

}  // namespace
}  // namespace cashvale
