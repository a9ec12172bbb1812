// Saves that cannot be made leave the old file as it was; a save keeps the file's permissions and links.
#include <algorithm>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "savegame/readgame.h"
#include "savegame/records.h"
#include "savegame/writegame.h"
#include "support/gametosave.h"
#include "support/oldsave.h"
#include "support/unprivileged.h"

namespace cashvale {
namespace {

using cashvale::testkit::asunprivileged;
using cashvale::testkit::asuser;
using cashvale::testkit::canmakefilein;
using cashvale::testkit::contentof;
using cashvale::testkit::writecontent;
namespace fs = std::filesystem;

class SaveRefused : public testing::Test, protected cashvale::testkit::gametosave {
 protected:
  void SetUp() override { state.cash = 4321; }

  void expectnote(const fs::path& name, const std::string& why) {
    // Exactly one note is expected, so a test that saves twice has to clear the notes in between.
    // The assertion also guards the access to the first one.
    ASSERT_EQ(out.notes.size(), 1u);
    EXPECT_EQ(out.notes[0], "Cannot save \"" + name.string() + "\": " + why + ".");
  }

  // An old save with a tail past record 64, to see that nothing of it is lost.
  bytes oldsave(const fs::path& name) { return cashvale::testkit::oldsavewithtail(name, 99, 0x77); }
};

TEST_F(SaveRefused, MissingFolder) {
  const fs::path name = folder / "nowhere" / "game.sve";
  EXPECT_FALSE(writegame(state, name, out));
  expectnote(name, "the folder does not exist");
  // The missing folder is not created on the way.
  EXPECT_TRUE(folder.names().empty());
}

TEST_F(SaveRefused, FolderThatIsAFile) {
  writecontent(folder / "plain.txt", {'h', 'i'});
  const fs::path name = folder / "plain.txt" / "game.sve";
  EXPECT_FALSE(writegame(state, name, out));
  expectnote(name, "not a directory");
  EXPECT_EQ(contentof(folder / "plain.txt"), (bytes{'h', 'i'}));
}

TEST_F(SaveRefused, NameOfAFolder) {
  const fs::path name = folder / "games.sve";
  fs::create_directory(name);
  EXPECT_FALSE(writegame(state, name, out));
  expectnote(name, "is a directory");
  EXPECT_TRUE(fs::is_directory(name));
}

TEST_F(SaveRefused, NamedPipeIsNotReplaced) {
  // A pipe would be replaced by a rename without complaint, and opening it could block, so its
  // kind has to be found out first.
  const fs::path name = folder / "pipe.sve";
  ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
  EXPECT_FALSE(writegame(state, name, out));
  expectnote(name, "it is not a regular file");
  EXPECT_TRUE(fs::is_fifo(name));
}

TEST_F(SaveRefused, LoopOfLinks) {
  const fs::path name = folder / "a.sve";
  // The links point at each other, so following them never reaches a file and the system gives up
  // with an error.
  fs::create_symlink("b.sve", name);
  fs::create_symlink("a.sve", folder / "b.sve");
  EXPECT_FALSE(writegame(state, name, out));
  expectnote(name, "too many levels of symbolic links");
  EXPECT_TRUE(fs::is_symlink(name));
}

// Permission bits do not stop root, so these run as an unprivileged user.
TEST_F(SaveRefused, FolderWithoutWritePermission) {
  const fs::path name = folder / "game.sve";
  asunprivileged(folder.path(), [&] {
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    // Confirms that the folder really refuses this user; without that a refused save would prove
    // little.
    ASSERT_FALSE(canmakefilein(folder.path()));
    EXPECT_FALSE(writegame(state, name, out));
    expectnote(name, "permission denied");
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_TRUE(folder.names().empty());
  });
}

TEST_F(SaveRefused, ReadOnlyFileStays) {
  const fs::path name = folder / "game.sve";
  asunprivileged(folder.path(), [&] {
    const bytes old = oldsave(name);
    // The folder stays writable, so a rename could replace the file all the same: that asks for
    // rights on the folder and not on the file. The save has to test the file's own permission to
    // respect it.
    fs::permissions(name, fs::perms::owner_read);
    ASSERT_EQ(::access(name.c_str(), W_OK), -1);
    EXPECT_FALSE(writegame(state, name, out));
    expectnote(name, "permission denied");
    EXPECT_EQ(contentof(name), old);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"game.sve"});
  });
}

TEST_F(SaveRefused, ReadOnlyFileInAClosedFolderStays) {
  const fs::path name = folder / "game.sve";
  asunprivileged(folder.path(), [&] {
    const bytes old = oldsave(name);
    fs::permissions(name, fs::perms::owner_read);
    // Here both ways are shut: no new file may be made in the folder, and the old one may not be
    // written in place.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(writegame(state, name, out));
    expectnote(name, "permission denied");
    EXPECT_EQ(contentof(name), old);
  });
}

// Adds nothing to its base; it gives the saves that succeed a suite name of their own.
class SaveReplaces : public SaveRefused {};

// A folder that takes no new file: the records are written over the old ones.
TEST_F(SaveReplaces, AWritableFileInAClosedFolderIsWrittenInPlace) {
  const fs::path name = folder / "game.sve";
  asunprivileged(folder.path(), [&] {
    const bytes old = oldsave(name);
    struct stat before;
    ASSERT_EQ(::stat(name.c_str(), &before), 0);
    // Closed after the old save was made, since making it needs write access. The file itself
    // remains writable, which is what allows the save.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    ASSERT_FALSE(canmakefilein(folder.path()));
    EXPECT_TRUE(writegame(state, name, out));
    EXPECT_TRUE(out.notes.empty());
    const bytes now = contentof(name);
    ASSERT_EQ(now.size(), old.size());
    // Just the first gameheadlength bytes belong to the game, and writing in place must neither
    // cut the file short nor touch what follows them.
    EXPECT_TRUE(std::equal(now.begin() + gameheadlength, now.end(), old.begin() + gameheadlength))
        << "the bytes past the records stay";
    struct stat after;
    ASSERT_EQ(::stat(name.c_str(), &after), 0);
    // Replacing by rename would give a new inode number; the same one shows that the old file was
    // written into.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, not a new one";
    gamestate loaded;
    ASSERT_TRUE(readgame(loaded, name, out));
    EXPECT_EQ(loaded.cash, 4321);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"game.sve"});
  });
}

// Files may grow only to a few bytes for as long as it lives.
class filesizelimit {
 public:
  // Remembers both limits and lowers the soft one, which needs no privileges to undo. It applies
  // to the whole process, so other files written meanwhile are held to it as well.
  explicit filesizelimit(rlim_t limit) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit small = saved_;
    small.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  // Runs however the block is left, so an early return cannot leave the limit in force.
  ~filesizelimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
};

TEST_F(SaveRefused, FailedWriteLeavesTheOldFileIntact) {
  const fs::path name = folder / "game.sve";
  const bytes old = oldsave(name);
  const auto oldhandler = ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
  bool saved;
  {
    // The last of the 64 records alone begins at byte 8064, so no save gets by with 1000. The
    // inner block ends the limit before the checks below, which may have to print.
    filesizelimit limit(1000);
    saved = writegame(state, name, out);
  }
  ::signal(SIGXFSZ, oldhandler);
  EXPECT_FALSE(saved);
  expectnote(name, "file too large");
  EXPECT_EQ(contentof(name), old);
  EXPECT_EQ(folder.names(), std::vector<std::string>{"game.sve"}) << "no temporary file is left behind";
}

TEST_F(SaveRefused, DyingInTheMiddleOfASaveLeavesTheOldFileIntact) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path name = folder / "game.sve";
  const bytes old = oldsave(name);
  // Past the limit the kernel ends the process with SIGXFSZ, halfway through the write.
  EXPECT_EXIT(
      {
        filesizelimit limit(1000);
        writegame(state, name, out);
        std::exit(0);
      },
      testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(contentof(name), old);
  gamestate loaded;
  EXPECT_TRUE(readgame(loaded, name, out));
  EXPECT_EQ(loaded.cash, 99);
}

TEST_F(SaveReplaces, KeepsTheFilesPermissions) {
  const fs::path name = folder / "game.sve";
  oldsave(name);
  fs::permissions(name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(writegame(state, name, out));
  // A new file begins with permissions of its own, so those of the old one, 0640 here, have to be
  // carried over to it.
  EXPECT_EQ(fs::status(name).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SaveReplaces, GivesANewFileThePermissionsOfTheUmask) {
  // New files are commonly asked for with 0666; the mask 027 takes away group write and all rights
  // of others, which leaves 0640. The mask belongs to the process, so it is put back before an
  // assertion can leave the test.
  const mode_t oldmask = ::umask(027);
  const fs::path name = folder / "game.sve";
  const bool saved = writegame(state, name, out);
  ::umask(oldmask);
  ASSERT_TRUE(saved);
  EXPECT_EQ(fs::status(name).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SaveReplaces, WritesThroughALinkAndKeepsIt) {
  fs::create_directory(folder / "real");
  const fs::path target = folder / "real" / "game.sve";
  const bytes old = oldsave(target);
  const fs::path link = folder / "link.sve";
  // A relative target counts from the folder of the link, not from the current one.
  fs::create_symlink("real/game.sve", link);
  ASSERT_TRUE(writegame(state, link, out));
  // Renaming onto the link's own name would have put a file in its place, so the save has to find
  // the target first and replace that.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(contentof(target).size(), old.size());
  gamestate loaded;
  ASSERT_TRUE(readgame(loaded, target, out));
  EXPECT_EQ(loaded.cash, 4321);
}

TEST_F(SaveReplaces, ALinkToNothingYetCreatesItsTarget) {
  const fs::path link = folder / "link.sve";
  // Nothing exists at the target yet. The save must still follow the link and make the file where
  // it points.
  fs::create_symlink("later.sve", link);
  ASSERT_TRUE(writegame(state, link, out));
  EXPECT_TRUE(fs::is_symlink(link));
  // symlink_status does not follow links, so this shows a file really made at the target.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "later.sve")));
}

TEST_F(SaveReplaces, ANameWithoutAFolderGoesToTheCurrentOne) {
  const fs::path before = fs::current_path();
  // Needed because the name has no folder part, which leaves nothing to put the temporary file
  // into but the current folder. That is shared by the whole process and restored before the first
  // assertion.
  fs::current_path(folder.path());
  const bool saved = writegame(state, "here.sve", out);
  fs::current_path(before);
  ASSERT_TRUE(saved);
  EXPECT_EQ(folder.names(), std::vector<std::string>{"here.sve"});
  EXPECT_TRUE(out.notes.empty());
}

// Links at the save's name in shared folders, with two users who need no
// accounts: the player and another user who may have made the link.
enum class who { root, player, other };

struct sharedlinkcase {
  const char* name;
  who folderowner;
  fs::perms foldermode;
  who linkmaker;
  who saver;  // the player, or root saving through the link
  // Whether the save goes through the link; if not, it must be refused with a note and leave the
  // target as it was.
  bool followed;
};

class SharedFolderLinks : public SaveRefused, public testing::WithParamInterface<sharedlinkcase> {
 protected:
  // Plain numbers serve as users, as the kernel compares ids and asks for no account.
  static uid_t uidof(who user) { return user == who::root ? 0 : user == who::player ? 4201 : 4202; }
};

TEST_P(SharedFolderLinks, AreFollowedOnlyWhereTheKernelWouldFollowThem) {
  if (::geteuid() != 0) GTEST_SKIP() << "two users are needed, and only root can be them";
  const sharedlinkcase& c = GetParam();
  const uid_t saver = uidof(c.saver);
  // Mode 0711: the other users can pass through to the folders below but cannot list this one.
  fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  // The saver's private file, which the link points to.
  const fs::path home = folder / "home";
  fs::create_directory(home);
  const fs::path target = home / "private.sve";
  const bytes old = oldsave(target);
  // Root made the folder and the file, so they are handed over to the saver, who could not open a
  // file of mode 0600 that belongs to someone else.
  ASSERT_EQ(::chown(home.c_str(), saver, saver), 0);
  ASSERT_EQ(::chown(target.c_str(), saver, saver), 0);
  fs::permissions(home, fs::perms::owner_all | fs::perms::others_exec);
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);

  const fs::path shared = folder / "shared";
  fs::create_directory(shared);
  ASSERT_EQ(::chown(shared.c_str(), uidof(c.folderowner), uidof(c.folderowner)), 0);
  fs::permissions(shared, c.foldermode);
  const fs::path link = shared / "game.sve";
  // A link belongs to whoever creates it, and that owner decides the case, so it has to be made as
  // that user.
  asuser(uidof(c.linkmaker), uidof(c.linkmaker), [&] { fs::create_symlink(target, link); });
  ASSERT_TRUE(fs::is_symlink(link));

  asuser(saver, saver, [&] {
    if (c.followed) {
      EXPECT_TRUE(writegame(state, link, out));
      EXPECT_TRUE(out.notes.empty());
      gamestate loaded;
      ASSERT_TRUE(readgame(loaded, target, out));
      EXPECT_EQ(loaded.cash, 4321);
    } else {
      EXPECT_FALSE(writegame(state, link, out));
      // The note names the link twice: as the save that failed and as the reason for it.
      expectnote(link, "\"" + link.string() +
                           "\" is a link that another user made in a shared folder, and it is not followed");
      EXPECT_EQ(contentof(target), old);
    }
  });
  EXPECT_TRUE(fs::is_symlink(link));
  std::vector<std::string> names;
  // The temporary file belongs beside the target, so even a save through the link leaves no trace
  // in the shared folder.
  for (const auto& entry : fs::directory_iterator(shared)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"game.sve"}) << "nothing else is made in the shared folder";
}

// Mode 1777, as on /tmp: everybody may add entries, but just an entry's owner, the folder's owner
// or root may remove one.
constexpr auto stickyforall = fs::perms::all | fs::perms::sticky_bit;

INSTANTIATE_TEST_SUITE_P(
    Cases, SharedFolderLinks,
    testing::Values(
        sharedlinkcase{"AnotherUsersLinkInAStickyFolder", who::root, stickyforall, who::other, who::player, false},
        sharedlinkcase{"AnotherUsersLinkSavedByRoot", who::root, stickyforall, who::other, who::root, false},
        sharedlinkcase{"OwnLinkInAStickyFolder", who::root, stickyforall, who::player, who::player, true},
        sharedlinkcase{"TheFolderOwnersLink", who::other, stickyforall, who::other, who::player, true},
        sharedlinkcase{"AnotherUsersLinkInAFolderWithoutTheStickyBit", who::root, fs::perms::all, who::other,
                       who::player, true},
        sharedlinkcase{"OwnLinkAtHome", who::player, fs::perms::owner_all, who::player, who::player, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A name the folder's file system does not have, in a folder that is there.
TEST_F(SaveRefused, NoSuchNameInAFolderThatExists) {
  // The folder is there but takes no new files, and the system answers "no such file". The note
  // must not claim that the folder is missing, as it does in the first test.
  const fs::path name = "/proc/self/game.sve";
  EXPECT_FALSE(writegame(state, name, out));
  expectnote(name, "no such file or directory");
  const fs::path link = folder / "link.sve";
  fs::create_symlink(name, link);
  out.notes.clear();
  EXPECT_FALSE(writegame(state, link, out));
  // The note speaks of the link the player chose and not of the place it leads to.
  expectnote(link, "no such file or directory");
}

}  // namespace
}  // namespace cashvale
