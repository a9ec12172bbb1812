// The player's name from the password database.
#include "savegame/playername.h"

#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <vector>

#include "savegame/highscores.h"

namespace cashvale {
namespace {

// No account entry is larger; a lookup that still wants more is given up.
constexpr std::size_t largestentry = 1 << 20;

}  // namespace

std::string playername() {
  // The system's suggested size is only a start: an entry with a long full name needs
  // more, and the lookup says so with ERANGE until the buffer is large enough.
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? std::size_t(suggested) : 16384);
  passwd account{};
  passwd* found = nullptr;
  for (;;) {
    const int error = ::getpwuid_r(::geteuid(), &account, buffer.data(), buffer.size(), &found);
    if (error == ERANGE && buffer.size() < largestentry) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (error != 0 || !found) return "Player";
    break;
  }
  const std::string login = found->pw_name ? found->pw_name : "";
  std::string gecos = found->pw_gecos ? found->pw_gecos : "";
  gecos = gecos.substr(0, gecos.find(','));
  std::string full;
  for (const char c : gecos) {
    if (c != '&') {
      full += c;
      continue;
    }
    std::string capitalised = login;
    if (!capitalised.empty() && capitalised[0] >= 'a' && capitalised[0] <= 'z')
      capitalised[0] = char(capitalised[0] - 'a' + 'A');
    full += capitalised;
  }
  if (std::string name = tablename(full); !name.empty()) return name;
  if (std::string name = tablename(login); !name.empty()) return name;
  return "Player";
}

}  // namespace cashvale
