// Running part of a test as a user that permission bits really stop, also when the tests run as root.
#pragma once

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace cashvale::testkit {

// Runs the body in a child process as the user and group given, with no other
// groups; the caller is root. The body's assertions report there, and the
// child's exit tells the test whether any failed.
template <class body>
void asuser(uid_t uid, gid_t gid, body run) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() != uid && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)) {
      std::fprintf(stderr, "cannot become user %u\n", unsigned(uid));
      ::_exit(2);
    }
    run();
    std::fflush(nullptr);
    ::_exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the part run as user " << uid << " died with signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the part run as user " << uid << " failed (see its output above)";
}

// Root passes every permission check, so as root the body runs as "nobody";
// any other user runs it as itself. The folder is handed to that user first.
template <class body>
void asunprivileged(const std::filesystem::path& folder, body run) {
  uid_t uid = ::geteuid();
  gid_t gid = ::getegid();
  if (uid == 0) {
    const passwd* nobody = ::getpwnam("nobody");
    uid = nobody ? nobody->pw_uid : 65534;
    gid = nobody ? nobody->pw_gid : 65534;
    ASSERT_EQ(::chown(folder.c_str(), uid, gid), 0) << "the folder cannot be handed over";
  }
  asuser(uid, gid, run);
}

// Whether a new file may be made in the folder: the check that a test which
// takes write permission away really runs where it is refused.
inline bool canmakefilein(const std::filesystem::path& folder) {
  const std::string probe = (folder / "probe").string();
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

}  // namespace cashvale::testkit
