// The player's name from an account entry of any length, read from a password file of the test's own.
#include "savegame/playername.h"

#include <cctype>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "devkit/tempfolder.h"

namespace cashvale {
namespace {

// Why the name cannot be looked up in a password file of the test's own, or nothing when it can.
std::string ownpasswordfile(const std::filesystem::path& file) {
  if (::geteuid() != 0) {
    // A user namespace of its own, where this user is root and may mount.
    const uid_t uid = ::geteuid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return "no user namespace can be made";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1\n";
  } else if (::unshare(CLONE_NEWNS) != 0) {
    return "no mount namespace can be made";
  }
  if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "the mounts cannot be made private";
  if (::mount(file.c_str(), "/etc/passwd", nullptr, MS_BIND, nullptr) != 0) return "/etc/passwd cannot be covered";
  return {};
}

// The name playername() gives with an entry for this user holding gecos, in a child process
// whose own mount namespace holds the password file; or why it could not be run.
std::string namewith(const std::string& login, const std::string& gecos) {
  const cashvale::testkit::tempfolder folder;
  const std::filesystem::path file = folder / "passwd";
  std::ofstream(file) << login << ":x:0:0:" << gecos << ":/nonexistent:/bin/sh\n";
  int pipe[2];
  if (::pipe(pipe) != 0) return "!no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    const std::string why = ownpasswordfile(file);
    const std::string said = why.empty() ? playername() : "!" + why;
    (void)!::write(pipe[1], said.data(), said.size());
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) said.append(buffer, std::size_t(got));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return said;
}

struct accountcase {
  const char* what;
  std::string login;
  std::string gecos;
  std::string name;
};

class PlayerName : public testing::TestWithParam<accountcase> {};

TEST_P(PlayerName, ComesFromTheAccountsFullNameElseItsLogin) {
  const std::string name = namewith(GetParam().login, GetParam().gecos);
  if (name.starts_with('!')) GTEST_SKIP() << name.substr(1);
  EXPECT_EQ(name, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, PlayerName,
    testing::Values(accountcase{"a full name", "ann", "Ann Other,Room 5,,", "Ann Other"},
                    accountcase{"the login name capitalised for &", "ann", "& Other", "Ann Other"},
                    accountcase{"no full name", "ann", "", "ann"},
                    // Longer than the buffer the system suggests: the lookup must be tried again with more room.
                    accountcase{"a full name of 2 KB", "ann", "Ann " + std::string(2048, 'o'),
                                "Ann " + std::string(96, 'o')},
                    accountcase{"a full name of 100 KB", "ann", std::string(100'000, 'b'), std::string(100, 'b')}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
}  // namespace cashvale
