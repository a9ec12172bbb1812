// The high-score file: read without a lock (it is only ever replaced whole), entered into under one.
#include "savegame/scorefile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "savegame/fileaccess.h"

namespace cashvale {
namespace {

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

// What the file gave: its table, or the error that kept it from being read.
struct fileread {
  readtable table;
  std::optional<fileerror> error;
};

fileread readfile(const std::filesystem::path& file) {
  fileread result;
  bytes head;
  if (auto error = readfilehead(file, largestscorefile + 1, head)) {
    result.error = error;
    return result;
  }
  const bool cutshort = head.size() > largestscorefile;
  if (cutshort) head.resize(largestscorefile);
  result.table = readscoretext(std::string_view(reinterpret_cast<const char*>(head.data()), head.size()), cutshort);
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

readtable readscorefile(const std::filesystem::path& folder) {
  fileread read = readfile(folder / scorefilename);
  // A name whose folder is a file names no file at all.
  if (read.error && read.error->errnum != ENOENT && read.error->errnum != ENOTDIR) read.table.damaged = true;
  return std::move(read.table);
}

entryoutcome enterscore(const std::filesystem::path& folder, const scoreentry& entry, std::chrono::milliseconds wait) {
  entryoutcome result;
  result.file = folder / scorefilename;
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
  // atomic and would leave the old file's tail behind a shorter table.
  if (::access(folder.c_str(), W_OK) != 0)
    return notkept("its folder takes no new file: " + fileerror{errno}.describe());

  // In a folder of another user's, a link at the name may lead anywhere that user chose:
  // none is followed. In the player's own folder a link leads to the file that is the table.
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

  // A table that a link leads to may be shared with players who lock folders of their own:
  // the table's own folder is locked too, or where no lock file can be made there, the table.
  std::optional<folderlock> sharedlock;
  if (target != result.file) {
    const std::filesystem::path beside = target.parent_path();
    if (::access(beside.c_str(), W_OK) == 0)
      sharedlock.emplace(beside / lockname, wait);
    else if (struct stat info; ::lstat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode))
      sharedlock.emplace(target, wait, false);
    if (sharedlock && !sharedlock->locked()) return notkept(sharedlock->whynot());
  }

  fileread read = readfile(target);
  const bool foreign = read.error && (read.error->notregular || read.error->errnum == EISDIR);
  // A file that is there but cannot be read may still hold good entries: it is left alone.
  if (read.error && read.error->errnum != ENOENT && !foreign)
    return notkept("it cannot be read: " + read.error->describe());
  if (foreign || read.table.damaged) {
    // Kept for the player to look at; the new file starts from what could be read. Through a
    // link, the file it leads to goes aside beside itself, and the link stays for the new one.
    const auto aside = asidename(target);
    if (!aside) return notkept("it cannot be read in full, and every name to put it aside under is taken");
    if (::rename(target.c_str(), aside->c_str()) != 0)
      return notkept("it cannot be read in full, and it cannot be put aside: " + fileerror{errno}.describe());
    result.damagedfile = aside;
  }

  std::vector<scoreentry> entries = std::move(read.table.entries);
  entries.push_back(entry);
  const std::vector<scoreentry> best = besttable(std::move(entries));
  const std::string text = scoretext(best);
  const auto newtext = [&text](bytes) { return bytes(text.begin(), text.end()); };
  const auto error = replacefile(result.file, largestscorefile, newtext, links);
  if (error) return notkept(error->describe());
  result.kept = true;
  return result;
}

}  // namespace cashvale
