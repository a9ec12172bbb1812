// Saves that are cut short, long names, and old files with a huge tail that is mostly a hole.
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sched.h>
#include <signal.h>
#include <string>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "savegame/fileaccess.h"
#include "savegame/readgame.h"
#include "savegame/records.h"
#include "savegame/writegame.h"
#include "support/gametosave.h"
#include "support/loggingmessagesandtunes.h"

namespace cashvale {
namespace {

using cashvale::testkit::contentof;
using cashvale::testkit::loggingmessagesandtunes;
using cashvale::testkit::writecontent;
namespace fs = std::filesystem;

class SaveFiles : public testing::Test, protected cashvale::testkit::gametosave {
 protected:
  // A sum the tests look for after loading, to tell that this state was the one saved.
  void SetUp() override { state.cash = 4321; }

  // What lies in the folder besides the save itself; after a clean save that is nothing.
  std::vector<std::string> othernames(const std::string& keep) const {
    std::vector<std::string> names = folder.names();
    names.erase(std::remove(names.begin(), names.end(), keep), names.end());
    return names;
  }
};

TEST_F(SaveFiles, KilledSavesLeaveAtMostOneTemporaryFileAndTheNextSaveClearsIt) {
  const fs::path name = folder / "game.sve";
  ASSERT_TRUE(writegame(state, name, out));
  bytes content = contentof(name);
  content.resize(2 << 20, 0x5a);  // a tail of real data, so each save takes a while
  writecontent(name, content);

  std::mt19937 pick(12345);
  int leftbehind = 0;
  for (int kill = 0; kill < 200; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      loggingmessagesandtunes quiet;
      for (;;) writegame(state, name, quiet);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(pick));
    ::kill(child, kill % 2 ? SIGTERM : SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto others = othernames("game.sve");
    ASSERT_LE(others.size(), 1u) << "after kill " << kill;
    leftbehind += int(others.size());
  }
  EXPECT_GT(leftbehind, 0) << "no kill fell in the middle of a save";
  RecordProperty("killsthatleftatemporaryfile", leftbehind);
  gamestate loaded;
  ASSERT_TRUE(readgame(loaded, name, out));
  EXPECT_EQ(loaded.cash, 4321);

  state.cash = 777;
  ASSERT_TRUE(writegame(state, name, out));
  EXPECT_TRUE(othernames("game.sve").empty());
  EXPECT_EQ(contentof(name).size(), content.size());
}

// A file that only looks like a left-over temporary file is not the game's to remove.
TEST_F(SaveFiles, WhatTheGameDidNotMakeUnderTheTemporaryNameStays) {
  const fs::path name = folder / "game.sve";
  ASSERT_TRUE(writegame(state, name, out));
  const fs::path temporary = folder / ".game.sve.cashvale.tmp";
  // The three messages share this beginning; what follows differs by what was found under the
  // temporary name.
  const std::string cannot = "Cannot save \"" + name.string() + "\": its temporary file";
  // The link leads to the save itself, so writing through it would overwrite the very file to be
  // protected.
  fs::create_symlink("game.sve", temporary);
  EXPECT_FALSE(writegame(state, name, out));
  EXPECT_TRUE(fs::is_symlink(temporary));

  fs::remove(temporary);
  writecontent(folder / "other", {'x'});
  // Now it is a regular file but with two names; emptying or writing it would also change "other".
  fs::create_hard_link(folder / "other", temporary);
  EXPECT_FALSE(writegame(state, name, out));
  EXPECT_EQ(contentof(temporary), bytes{'x'});

  fs::remove(temporary);
  fs::create_directory(temporary);
  EXPECT_FALSE(writegame(state, name, out));
  EXPECT_TRUE(fs::is_directory(temporary));
  fs::remove(temporary);
  // Every refused save adds one note, and the first save added none, so the notes line up with the
  // three attempts.
  ASSERT_EQ(out.notes.size(), 3u);
  const std::string quoted = "\"" + temporary.string() + "\"";
  EXPECT_EQ(out.notes[0], cannot + "'s name " + quoted + " is taken by something that is not a regular file.");
  EXPECT_EQ(out.notes[1], cannot + " " + quoted + " has another name too.");
  EXPECT_EQ(out.notes[2], out.notes[0]);

  // Another user's file, in a folder both may write: root is the one user who can give it away.
  if (::geteuid() == 0) {
    // The name is free again after the folder was removed above. The number 4202 needs no account,
    // as chown takes any id.
    writecontent(temporary, {'y'});
    ASSERT_EQ(::chown(temporary.c_str(), 4202, 4202), 0);
    EXPECT_FALSE(writegame(state, name, out));
    ASSERT_EQ(out.notes.size(), 4u);
    EXPECT_EQ(out.notes[3], cannot + " " + quoted + " belongs to another user.");
    EXPECT_EQ(contentof(temporary), bytes{'y'});
  }
}

// A save in progress holds its temporary file; a second save of the same file waits its turn a while.
// The wait is cut short here: the refusal at its end is what is checked.
TEST_F(SaveFiles, ASecondSaveDoesNotTakeALiveTemporaryFile) {
  const fs::path name = folder / "game.sve";
  ASSERT_TRUE(writegame(state, name, out));
  const fs::path temporary = folder / ".game.sve.cashvale.tmp";
  writecontent(temporary, {'t'});
  const int held = ::open(temporary.c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  EXPECT_FALSE(writegame(state, name, out, std::chrono::milliseconds(50)));
  ASSERT_EQ(out.notes.size(), 1u);
  EXPECT_EQ(out.notes[0], "Cannot save \"" + name.string() + "\": another copy of the game is saving it.");
  EXPECT_EQ(contentof(temporary), bytes{'t'});
  ::close(held);
  EXPECT_TRUE(writegame(state, name, out)) << "once nobody holds it, it is a left-over";
  EXPECT_FALSE(fs::exists(temporary));
}

// Another copy of the game that ends its save soon: this one waits, then saves. The wait is
// stretched far beyond the other copy's, so that a slow machine does not give up early.
TEST_F(SaveFiles, ASaveWaitsForAnotherCopyThatIsSavingTheSameFile) {
  const fs::path name = folder / "game.sve";
  ASSERT_TRUE(writegame(state, name, out));
  const fs::path temporary = folder / ".game.sve.cashvale.tmp";
  writecontent(temporary, {'t'});
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    const int held = ::open(temporary.c_str(), O_RDONLY);
    if (held < 0 || ::flock(held, LOCK_EX) != 0) ::_exit(1);
    if (::write(ready[1], "x", 1) != 1) ::_exit(1);
    ::usleep(100000);
    ::unlink(temporary.c_str());  // as its rename would
    ::_exit(0);
  }
  char got = 0;
  ASSERT_EQ(::read(ready[0], &got, 1), 1);
  state.cash = 999;
  EXPECT_TRUE(writegame(state, name, out, std::chrono::seconds(20)));
  EXPECT_TRUE(out.notes.empty());
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ::close(ready[0]);
  ::close(ready[1]);
  gamestate loaded;
  ASSERT_TRUE(readgame(loaded, name, out));
  EXPECT_EQ(loaded.cash, 999);
}

// What a folder holds when the save or load window opens on it, and whether it is the game's left-over.
struct strayfile {
  // Serves as the test's name too, so it may hold letters, digits and underscores but no spaces.
  // One case is also picked out by it in the test body, and renaming that case would leave its
  // file unlocked.
  const char* name;
  std::function<void(const fs::path& folder)> make;
  // The entry to look at afterwards, which has to match the one that make creates.
  const char* filename;
  bool removed;
};

class StrayTemporaries : public SaveFiles, public testing::WithParamInterface<strayfile> {};

TEST_P(StrayTemporaries, OnlyTheGamesOwnLeftOversAreRemoved) {
  const strayfile& c = GetParam();
  c.make(folder.path());
  // -1 stands for no lock, so nothing is closed at the end.
  int held = -1;
  if (std::string(c.name) == "LockedByALiveSave") {
    held = ::open((folder / c.filename).c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
  }
  removestaletemporaries(folder.path());
  // Closed after the clean-up and not before it, as the file must be locked while the folder is
  // searched.
  if (held >= 0) ::close(held);
  // symlink_status looks at the link itself; plain exists would follow it and answer for game.sve.
  EXPECT_EQ(fs::exists(fs::symlink_status(folder / c.filename)), !c.removed);
  EXPECT_TRUE(fs::exists(folder / "game.sve")) << "the saves stay";
}

// Gives back a maker for a save plus one more file of the given name. The pointer is copied into
// it, which is enough as the names are string literals and last as long as the program.
const auto plainfile = [](const char* name) {
  return [name](const fs::path& folder) {
    writecontent(folder / "game.sve", {'g'});
    writecontent(folder / name, bytes(4096, 0x11));
  };
};

INSTANTIATE_TEST_SUITE_P(
    Cases, StrayTemporaries,
    testing::Values(
        strayfile{"LeftOver", plainfile(".game.sve.cashvale.tmp"), ".game.sve.cashvale.tmp", true},
        strayfile{"LeftOverOfALongName", plainfile(".gamegamegame~0123456789abcdef.cashvale.tmp"),
                  ".gamegamegame~0123456789abcdef.cashvale.tmp", true},
        strayfile{"LockedByALiveSave", plainfile(".game.sve.cashvale.tmp"), ".game.sve.cashvale.tmp", false},
        strayfile{"NoDotInFront", plainfile("game.sve.cashvale.tmp"), "game.sve.cashvale.tmp", false},
        strayfile{"SuffixAlone", plainfile(".cashvale.tmp"), ".cashvale.tmp", false},
        strayfile{"OtherEnding", plainfile(".game.sve.cashvale.tmp.bak"), ".game.sve.cashvale.tmp.bak", false},
        strayfile{"AnotherName",
                  [](const fs::path& folder) {
                    plainfile(".game.sve.cashvale.tmp")(folder);
                    fs::create_hard_link(folder / ".game.sve.cashvale.tmp", folder / "kept");
                  },
                  ".game.sve.cashvale.tmp", false},
        strayfile{"ALink",
                  [](const fs::path& folder) {
                    writecontent(folder / "game.sve", {'g'});
                    fs::create_symlink("game.sve", folder / ".game.sve.cashvale.tmp");
                  },
                  ".game.sve.cashvale.tmp", false},
        strayfile{"AFolder",
                  [](const fs::path& folder) {
                    writecontent(folder / "game.sve", {'g'});
                    fs::create_directory(folder / ".game.sve.cashvale.tmp");
                  },
                  ".game.sve.cashvale.tmp", false},
        strayfile{"AnotherUsers",
                  [](const fs::path& folder) {
                    plainfile(".game.sve.cashvale.tmp")(folder);
                    // Only root can give a file away; as anyone else the case is the plain left-over's.
                    if (::geteuid() == 0) {
                      ASSERT_EQ(::chown((folder / ".game.sve.cashvale.tmp").c_str(), 4202, 4202), 0);
                    }
                  },
                  ".game.sve.cashvale.tmp", ::geteuid() != 0}),
    [](const auto& info) { return std::string(info.param.name); });

class LongNames : public SaveFiles, public testing::WithParamInterface<std::size_t> {};

TEST_P(LongNames, SaveAndLoadBack) {
  // The parameter is the length of the whole name: 200 gives 196 letters and the four characters
  // of ".sve".
  const std::string filename = std::string(GetParam() - 4, 'n') + ".sve";
  const fs::path name = folder / filename;
  ASSERT_TRUE(writegame(state, name, out)) << (out.notes.empty() ? "" : out.notes[0]);
  // The second save goes the way with an existing file, which the first one made.
  ASSERT_TRUE(writegame(state, name, out)) << "and over the file it made";
  gamestate loaded;
  ASSERT_TRUE(readgame(loaded, name, out));
  EXPECT_EQ(loaded.cash, 4321);
  EXPECT_EQ(folder.names(), std::vector<std::string>{filename});
}

INSTANTIATE_TEST_SUITE_P(Bytes, LongNames, testing::Values(200, 238, 240, 241, 242, 250, 254, 255));

// The old file: a game, then a hole up to nearly a gigabyte, then a little data.
constexpr off_t hugesize = off_t(1) << 30;
const bytes tailmark(8192, 0xa5);

// Changes a file that is already there, as it opens without O_CREAT. ftruncate stretches it
// without using disk blocks, and just the last 8192 bytes are really written. A failed assertion
// leaves this function but not the test that called it.
void makehugesave(const fs::path& name) {
  const int fd = ::open(name.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, hugesize), 0);
  ASSERT_EQ(::pwrite(fd, tailmark.data(), tailmark.size(), hugesize - off_t(tailmark.size())),
            ssize_t(tailmark.size()));
  ::close(fd);
}

void expecthugesave(const fs::path& name) {
  struct stat info;
  ASSERT_EQ(::stat(name.c_str(), &info), 0);
  EXPECT_EQ(info.st_size, hugesize);
  // st_blocks counts units of 512 bytes whatever the file system's block size. Less than one
  // megabyte may be in use for a file of one gigabyte.
  EXPECT_LT(off_t(info.st_blocks) * 512, off_t(1) << 20) << "the hole stays a hole";
  const int fd = ::open(name.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  // Reads the last 8192 + 4096 = 12288 bytes: first the end of the hole, which reads as zeros,
  // then the mark. A tail shifted by even one byte would fail one of the two checks.
  bytes end(tailmark.size() + 4096);
  ASSERT_EQ(::pread(fd, end.data(), end.size(), hugesize - off_t(end.size())), ssize_t(end.size()));
  ::close(fd);
  EXPECT_TRUE(std::all_of(end.begin(), end.begin() + 4096, [](std::uint8_t b) { return b == 0; }));
  EXPECT_TRUE(std::equal(tailmark.begin(), tailmark.end(), end.begin() + 4096));
}

TEST_F(SaveFiles, AHugeFileThatIsMostlyAHoleKeepsItsHole) {
  const fs::path name = folder / "game.sve";
  ASSERT_TRUE(writegame(state, name, out));
  makehugesave(name);
  // A new sum tells the second save from the first, so an old file left untouched would be
  // noticed.
  state.cash = 55;
  ASSERT_TRUE(writegame(state, name, out));
  expecthugesave(name);
  gamestate loaded;
  ASSERT_TRUE(readgame(loaded, name, out));
  EXPECT_EQ(loaded.cash, 55);
  EXPECT_EQ(folder.names(), std::vector<std::string>{"game.sve"});
}

// A small file system of its own: a tmpfs mounted in a private mount
// namespace of a child process, which the test runs in.
template <class body>
void onsmallfilesystem(const fs::path& at, body run) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) ::_exit(77);
    if (uid != 0) {
      // Map this user onto root of the new namespace, which may mount.
      const auto put = [](const char* file, const std::string& text) {
        const int fd = ::open(file, O_WRONLY);
        const bool done = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size());
        if (fd >= 0) ::close(fd);
        return done;
      };
      if (!put("/proc/self/setgroups", "deny") || !put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
          !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
        ::_exit(77);
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("cashvale", at.c_str(), "tmpfs", 0, "size=4m") != 0)
      ::_exit(77);
    run();
    std::fflush(nullptr);
    ::_exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "died with signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private mount namespace may be made here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "see the output above";
}

TEST_F(SaveFiles, AHugeHoleNeedsNoRoom) {
  // The file claims 1024 megabytes on a file system of four, so the second save succeeds just if
  // it leaves the hole unwritten.
  onsmallfilesystem(folder.path(), [&] {
    const fs::path name = folder / "game.sve";
    ASSERT_TRUE(writegame(state, name, out));
    makehugesave(name);
    ASSERT_TRUE(writegame(state, name, out)) << (out.notes.empty() ? "" : out.notes[0]);
    expecthugesave(name);
  });
}

TEST_F(SaveFiles, ATailTooBigForTheFreeSpaceIsRefused) {
  onsmallfilesystem(folder.path(), [&] {
    const fs::path name = folder / "game.sve";
    ASSERT_TRUE(writegame(state, name, out));
    bytes content = contentof(name);
    // The old file has to stay until the new one is complete, so the save needs about three
    // megabytes twice where there are four.
    content.resize(3 << 20, 0x33);  // three of the four megabytes
    writecontent(name, content);
    // Makes sure the large file itself did fit, so that the refusal below comes from the save.
    ASSERT_EQ(contentof(name).size(), content.size());
    EXPECT_FALSE(writegame(state, name, out));
    ASSERT_EQ(out.notes.size(), 1u);
    EXPECT_EQ(out.notes[0], "Cannot save \"" + name.string() + "\": no space left on device.");
    EXPECT_EQ(contentof(name), content);
    // The unfinished temporary file must go as well, or it would keep the little space there is.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"game.sve"});
  });
}

}  // namespace
}  // namespace cashvale
