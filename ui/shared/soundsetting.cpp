// The choice lives in a small INI file that is read and replaced by plain file calls,
// none of which can wait: opened without blocking, checked to be a regular file, never locked.
#include "ui/shared/soundsetting.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "ui/desktop/gamefolders.h"

namespace cashvale::ui {
namespace {

// Far more than the one line the game writes; only this much of a larger file is read.
constexpr std::size_t largestsettings = 64 * 1024;

const std::string_view soundkey = "sound";
const std::string_view generalsection = "[General]";

// One line on stderr for the whole run, whatever goes wrong how often.
void sayonce(const std::string& problem) {
  static std::atomic<bool> said{false};
  if (!said.exchange(true)) std::cerr << "cashvale: " << problem << '\n';
}

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> linesof(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return lines;
}

// The line holding the sound key in the [General] section (where keys before
// any section belong too), if there is one.
std::optional<std::size_t> soundline(const std::vector<std::string_view>& lines) {
  bool general = true;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = trimmed(lines[i]);
    if (line.starts_with('[')) {
      general = line == generalsection;
    } else if (general) {
      const std::size_t equals = line.find('=');
      if (equals != std::string_view::npos && trimmed(line.substr(0, equals)) == soundkey) return i;
    }
  }
  return std::nullopt;
}

// As the settings have always been read: only an empty value, "0" or "false" (in any case) is off.
bool readsoundvalue(std::string_view line) {
  std::string value(trimmed(line.substr(line.find('=') + 1)));
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
  return !(value.empty() || value == "0" || value == "false");
}

// The file's text, as far as the limit; nothing when there is no file or it cannot be read.
struct settingstext {
  bool regular = true;  // nothing there, or a regular file (a link to one included)
  std::optional<std::string> text;
};

settingstext readsettings(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    // A folder is no file to read; it cannot be opened for writing either.
    return {.regular = errno != EISDIR, .text = std::nullopt};
  }
  settingstext read;
  struct stat facts = {};
  if (fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode)) {
    read.regular = false;
  } else {
    std::string text(largestsettings, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
      const ssize_t count = ::read(descriptor, text.data() + got, text.size() - got);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) break;
      got += static_cast<std::size_t>(count);
    }
    text.resize(got);
    read.text = std::move(text);
  }
  ::close(descriptor);
  return read;
}

void saynotregular(const std::filesystem::path& path) {
  sayonce(path.string() + " is not a regular file, so the sound choice is not read from it or kept in it");
}

// The file's text with the sound key set, every other line as it was.
std::string withsound(const std::string& text, bool on) {
  const std::string line = std::string(soundkey) + (on ? "=true" : "=false");
  std::vector<std::string_view> lines = linesof(text);
  if (const auto at = soundline(lines)) {
    lines[*at] = line;
  } else {
    const auto header =
        std::find_if(lines.begin(), lines.end(), [](std::string_view l) { return trimmed(l) == generalsection; });
    if (header != lines.end())
      lines.insert(header + 1, line);
    else
      lines.insert(lines.begin(), {generalsection, line});
  }
  std::string out;
  for (const std::string_view l : lines) (out += l) += '\n';
  return out;
}

bool writeall(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = ::write(descriptor, text.data(), text.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

// Writes the text to a new file beside the target, then renames it over the target.
// Returns the reason it could not, or nothing.
std::optional<std::string> replacefile(const std::filesystem::path& target, const std::string& text,
                                       std::optional<mode_t> mode) {
  static std::atomic<unsigned> made{0};
  std::filesystem::path temporary;
  int descriptor = -1;
  for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
    temporary = target;
    temporary += "." + std::to_string(getpid()) + "-" + std::to_string(made++);
    descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno != EEXIST) return std::strerror(errno);
  }
  if (descriptor < 0) return std::strerror(EEXIST);
  bool written = writeall(descriptor, text);
  int error = written ? 0 : errno;
  if (written && mode && fchmod(descriptor, *mode) != 0) written = false, error = errno;
  if (::close(descriptor) != 0 && written) written = false, error = errno;
  if (written && std::rename(temporary.c_str(), target.c_str()) != 0) written = false, error = errno;
  if (!written) {
    ::unlink(temporary.c_str());
    return std::strerror(error ? error : EIO);
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path settingsfile() {
  const std::filesystem::path folder = gamefolder(gamefolderkind::config);
  return folder.empty() ? folder : folder / "cashvale.conf";
}

bool soundwanted() {
  const std::filesystem::path path = settingsfile();
  if (path.empty()) return true;
  const settingstext read = readsettings(path);
  if (!read.regular) saynotregular(path);
  if (!read.text) return true;
  const std::vector<std::string_view> lines = linesof(*read.text);
  const auto at = soundline(lines);
  return at ? readsoundvalue(lines[*at]) : true;
}

bool keepsoundwanted(bool on) {
  const std::filesystem::path path = settingsfile();
  if (path.empty()) {
    sayonce("no home folder, so the sound choice is not kept");
    return false;
  }
  // A link is followed to the file it names, which is replaced where it lies.
  std::filesystem::path target = path;
  struct stat facts = {};
  const bool exists = ::lstat(path.c_str(), &facts) == 0;
  if (exists && S_ISLNK(facts.st_mode)) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
      saynotregular(path);
      return false;
    }
    target = resolved;
    std::free(resolved);
    if (::stat(target.c_str(), &facts) != 0) {
      saynotregular(path);
      return false;
    }
  }
  if (exists && !S_ISREG(facts.st_mode)) {
    saynotregular(path);
    return false;
  }
  std::string text;
  std::optional<mode_t> mode;
  if (exists) {
    // A file the player made read-only, or unreadable, is left as it is.
    if (::access(target.c_str(), R_OK | W_OK) != 0) {
      sayonce("cannot keep the sound choice in " + path.string() + ": " + std::strerror(errno));
      return false;
    }
    mode = facts.st_mode & 07777;
    const settingstext read = readsettings(target);
    if (!read.regular) {
      saynotregular(path);
      return false;
    }
    if (read.text) text = *read.text;
  } else {
    std::error_code failed;
    std::filesystem::create_directories(path.parent_path(), failed);
    if (failed) {
      sayonce("cannot keep the sound choice in " + path.string() + ": " + failed.message());
      return false;
    }
  }
  if (const auto problem = replacefile(target, withsound(text, on), mode)) {
    sayonce("cannot keep the sound choice in " + path.string() + ": " + *problem);
    return false;
  }
  return true;
}

}  // namespace cashvale::ui
