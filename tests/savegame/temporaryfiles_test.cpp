// Saves that are cut short, long names, and old files with a huge tail that is mostly a hole.
#include <algorithm>
#include <fcntl.h>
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

#include "savegame/readgame.h"
#include "savegame/records.h"
#include "savegame/writegame.h"
#include "support/gametosave.h"
#include "support/recordingnotices.h"

namespace cashvale {
namespace {

using cashvale::testing::contentof;
using cashvale::testing::recordingnotices;
using cashvale::testing::writecontent;
namespace fs = std::filesystem;

class SaveFiles : public ::testing::Test, protected cashvale::testing::gametosave {
 protected:
  void SetUp() override { state.cash = 4321; }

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
      recordingnotices quiet;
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
  fs::create_symlink("game.sve", temporary);
  EXPECT_FALSE(writegame(state, name, out));
  EXPECT_TRUE(fs::is_symlink(temporary));

  fs::remove(temporary);
  writecontent(folder / "other", {'x'});
  fs::create_hard_link(folder / "other", temporary);
  EXPECT_FALSE(writegame(state, name, out));
  EXPECT_EQ(contentof(temporary), bytes{'x'});

  fs::remove(temporary);
  fs::create_directory(temporary);
  EXPECT_FALSE(writegame(state, name, out));
  EXPECT_TRUE(fs::is_directory(temporary));
  ASSERT_EQ(out.notes.size(), 3u);
  EXPECT_EQ(out.notes[0], "Cannot save \"" + name.string() + "\": file exists.");
}

// A save in progress holds its temporary file; a second save of the same file then waits its turn.
TEST_F(SaveFiles, ASecondSaveDoesNotTakeALiveTemporaryFile) {
  const fs::path name = folder / "game.sve";
  ASSERT_TRUE(writegame(state, name, out));
  const fs::path temporary = folder / ".game.sve.cashvale.tmp";
  writecontent(temporary, {'t'});
  const int held = ::open(temporary.c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  EXPECT_FALSE(writegame(state, name, out));
  EXPECT_EQ(contentof(temporary), bytes{'t'});
  ::close(held);
  EXPECT_TRUE(writegame(state, name, out)) << "once nobody holds it, it is a left-over";
  EXPECT_FALSE(fs::exists(temporary));
}

class LongNames : public SaveFiles, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(LongNames, SaveAndLoadBack) {
  const std::string filename = std::string(GetParam() - 4, 'n') + ".sve";
  const fs::path name = folder / filename;
  ASSERT_TRUE(writegame(state, name, out)) << (out.notes.empty() ? "" : out.notes[0]);
  ASSERT_TRUE(writegame(state, name, out)) << "and over the file it made";
  gamestate loaded;
  ASSERT_TRUE(readgame(loaded, name, out));
  EXPECT_EQ(loaded.cash, 4321);
  EXPECT_EQ(folder.names(), std::vector<std::string>{filename});
}

INSTANTIATE_TEST_SUITE_P(Bytes, LongNames, ::testing::Values(200, 238, 240, 241, 242, 250, 254, 255));

// The old file: a game, then a hole up to nearly a gigabyte, then a little data.
constexpr off_t hugesize = off_t(1) << 30;
const bytes tailmark(8192, 0xa5);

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
  EXPECT_LT(off_t(info.st_blocks) * 512, off_t(1) << 20) << "the hole stays a hole";
  const int fd = ::open(name.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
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
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "died with signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private mount namespace may be made here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "see the output above";
}

TEST_F(SaveFiles, AHugeHoleNeedsNoRoom) {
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
    content.resize(3 << 20, 0x33);  // three of the four megabytes
    writecontent(name, content);
    ASSERT_EQ(contentof(name).size(), content.size());
    EXPECT_FALSE(writegame(state, name, out));
    ASSERT_EQ(out.notes.size(), 1u);
    EXPECT_EQ(out.notes[0], "Cannot save \"" + name.string() + "\": no space left on device.");
    EXPECT_EQ(contentof(name), content);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"game.sve"});
  });
}

}  // namespace
}  // namespace cashvale
