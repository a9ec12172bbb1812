// The player's name from the password database.
#include "savegame/playername.h"

#include <pwd.h>
#include <unistd.h>
#include <vector>

#include "savegame/highscores.h"

namespace cashvale {

// Looks up the account of the effective user and builds its full name, then returns the first of
// full name, login name and "Player" that is not empty once tablename has tidied it.
std::string playername() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it has no size to suggest.
  std::vector<char> buffer(size > 0 ? std::size_t(size) : 16384);
  passwd account{};
  passwd* found = nullptr;
  // A user with no entry is reported by a null found, not by an error code. The strings found
  // points to lie in buffer.
  if (::getpwuid_r(::geteuid(), &account, buffer.data(), buffer.size(), &found) != 0 || !found) return "Player";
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
    // For login "ann", "& Lee" becomes "Ann Lee".
    if (!capitalised.empty() && capitalised[0] >= 'a' && capitalised[0] <= 'z')
      capitalised[0] = char(capitalised[0] - 'a' + 'A');
    full += capitalised;
  }
  if (std::string name = tablename(full); !name.empty()) return name;
  if (std::string name = tablename(login); !name.empty()) return name;
  return "Player";
}

}  // namespace cashvale
