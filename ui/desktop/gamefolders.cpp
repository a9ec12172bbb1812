// The XDG folders from the environment, taken only where they are absolute.
#include "ui/desktop/gamefolders.h"

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace cashvale::ui {
namespace {

std::filesystem::path absolutevalue(const char* value) {
  if (value == nullptr || value[0] != '/') return {};
  return value;
}

std::filesystem::path homefolder() {
  if (auto home = absolutevalue(std::getenv("HOME")); !home.empty()) return home;
  // The account's own, as the shell would have set HOME.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
  return absolutevalue(found->pw_dir);
}

}  // namespace

std::filesystem::path gamefolder(gamefolderkind kind) {
  const bool config = kind == gamefolderkind::config;
  std::filesystem::path base = absolutevalue(std::getenv(config ? "XDG_CONFIG_HOME" : "XDG_DATA_HOME"));
  if (base.empty()) {
    const std::filesystem::path home = homefolder();
    if (home.empty()) return {};
    base = config ? home / ".config" : home / ".local" / "share";
  }
  return base / "cashvale";
}

}  // namespace cashvale::ui
