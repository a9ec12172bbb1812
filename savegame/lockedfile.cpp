// Data files are read without a lock (they are only ever replaced whole) and changed under one.
#include "savegame/lockedfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "savegame/fileaccess.h"

namespace cashvale {
namespace {

// One lock for every data file of a folder: a game's end changes several of them.
const char* const lockname = ".highscores.lock";

// Holds a lock file open and locked; both go with it. The folder's own lock
// file is made when it is missing; a file that is the lock itself is not.
class folderlock {
 public:
  folderlock(const std::filesystem::path& file, std::chrono::milliseconds wait, bool make = true) {
    fd_ = ::open(file.c_str(), (make ? O_RDWR | O_CREAT : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd_ < 0) {
      whynot_ = "its lock file \"" + file.string() + "\" cannot be opened: " + fileerror{errno}.describe();
      return;
    }
    // Never wait without bound: a copy of the program stopped while holding the lock must not hold this one up.
    const auto giveup = std::chrono::steady_clock::now() + wait;
    for (;;) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        locked_ = true;
        return;
      }
      if (errno != EWOULDBLOCK && errno != EINTR) {
        whynot_ = "its lock file \"" + file.string() + "\" cannot be locked: " + fileerror{errno}.describe();
        return;
      }
      if (std::chrono::steady_clock::now() >= giveup) {
        whynot_ = "another program held its lock file \"" + file.string() + "\" for too long";
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  folderlock(const folderlock&) = delete;
  folderlock& operator=(const folderlock&) = delete;
  ~folderlock() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool locked() const { return locked_; }
  const std::string& whynot() const { return whynot_; }

 private:
  int fd_ = -1;
  bool locked_ = false;
  std::string whynot_;
};

// What the file gave: its text, or the error that kept it from being read.
struct fileread {
  std::string text;
  bool cutshort = false;
  std::optional<fileerror> error;
};

fileread readfile(const std::filesystem::path& file, std::size_t largest) {
  fileread result;
  bytes head;
  if (auto error = readfilehead(file, largest + 1, head)) {
    result.error = error;
    return result;
  }
  result.cutshort = head.size() > largest;
  if (result.cutshort) head.resize(largest);
  result.text.assign(head.begin(), head.end());
  return result;
}

// A name beside the file that nothing has yet: the damaged file goes there.
std::optional<std::filesystem::path> asidename(const std::filesystem::path& file) {
  for (int n = 1; n <= 100; ++n) {
    std::filesystem::path aside = file;
    aside += n == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
    struct stat info;
    if (::lstat(aside.c_str(), &info) != 0 && errno == ENOENT) return aside;
  }
  return std::nullopt;
}

}  // namespace

textread readdatafile(const std::filesystem::path& file, std::size_t largest) {
  fileread read = readfile(file, largest);
  textread result;
  result.text = std::move(read.text);
  result.cutshort = read.cutshort;
  // A name whose folder is a file names no file at all.
  result.missing = read.error && (read.error->errnum == ENOENT || read.error->errnum == ENOTDIR);
  result.unreadable = read.error && !result.missing;
  return result;
}

fileoutcome rewritedatafile(const std::filesystem::path& folder, const char* filename, std::size_t largest,
                            const std::function<bool(const filetext&)>& reread,
                            const std::function<std::string()>& newtext, std::chrono::milliseconds wait) {
  fileoutcome result;
  result.file = folder / filename;
  const auto notkept = [&result](std::string why) {
    result.whynot = std::move(why);
    return result;
  };
  std::error_code madeerror;
  std::filesystem::create_directories(folder, madeerror);
  struct stat folderinfo;
  if (::stat(folder.c_str(), &folderinfo) != 0) {
    const int statusnumber = errno;
    return notkept("its folder cannot be made: " + fileerror{madeerror ? madeerror.value() : statusnumber}.describe());
  }
  if (!S_ISDIR(folderinfo.st_mode)) return notkept("its folder's name is taken by a file");
  const folderlock lock(folder / lockname, wait);
  if (!lock.locked()) return notkept(lock.whynot());
  // A folder that takes no new file would have the file written over in place, which is not
  // atomic and would leave the old file's tail behind a shorter one.
  if (::access(folder.c_str(), W_OK) != 0)
    return notkept("its folder takes no new file: " + fileerror{errno}.describe());

  // In a folder of another user's, a link at the name may lead anywhere that user chose:
  // none is followed. In the player's own folder a link leads to the file that holds the data.
  const linkrule links = folderinfo.st_uid == ::geteuid() ? linkrule::askernel : linkrule::never;
  std::filesystem::path target = result.file;
  if (links == linkrule::askernel) {
    if (auto error = linkend(target)) return notkept(error->describe());
  } else if (struct stat info; ::lstat(target.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    fileerror refused;
    refused.refused = fileerror::refusal::linknotfollowed;
    refused.about = target;
    return notkept(refused.describe());
  }

  // A file that a link leads to may be shared with players who lock folders of their own:
  // the file's own folder is locked too, or where no lock file can be made there, the file.
  std::optional<folderlock> sharedlock;
  if (target != result.file) {
    const std::filesystem::path beside = target.parent_path();
    if (::access(beside.c_str(), W_OK) == 0)
      sharedlock.emplace(beside / lockname, wait);
    else if (struct stat info; ::lstat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode))
      sharedlock.emplace(target, wait, false);
    if (sharedlock && !sharedlock->locked()) return notkept(sharedlock->whynot());
  }

  const fileread read = readfile(target, largest);
  const bool foreign = read.error && (read.error->notregular || read.error->errnum == EISDIR);
  // A file that is there but cannot be read may still hold good records: it is left alone.
  if (read.error && read.error->errnum != ENOENT && !foreign)
    return notkept("it cannot be read: " + read.error->describe());
  const bool damaged = reread(filetext{read.text, read.cutshort});
  if (foreign || damaged) {
    // Kept for the player to look at; the new file starts from what could be read. Through a
    // link, the file it leads to goes aside beside itself, and the link stays for the new one.
    const auto aside = asidename(target);
    if (!aside) return notkept("it cannot be read in full, and every name to put it aside under is taken");
    if (::rename(target.c_str(), aside->c_str()) != 0)
      return notkept("it cannot be read in full, and it cannot be put aside: " + fileerror{errno}.describe());
    result.damagedfile = aside;
  }

  const std::string text = newtext();
  const auto replacement = [&text](bytes) { return bytes(text.begin(), text.end()); };
  const auto error = replacefile(result.file, largest, replacement, links);
  if (error) return notkept(error->describe());
  result.kept = true;
  return result;
}

}  // namespace cashvale
