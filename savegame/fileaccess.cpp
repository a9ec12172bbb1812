// File access with POSIX calls: reads that never block on a pipe, and replacement by rename.
#include "savegame/fileaccess.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include "savegame/nametext.h"

namespace cashvale {
namespace {

// Closes the descriptor it holds when it goes.
class descriptor {
 public:
  explicit descriptor(int fd = -1) : fd_(fd) {}
  descriptor(const descriptor&) = delete;
  descriptor& operator=(const descriptor&) = delete;
  ~descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool isopen() const { return fd_ >= 0; }
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // Closes now, so that an error on closing can be seen.
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

fileerror lasterror() { return fileerror{errno}; }

fileerror refusal(fileerror::refusal why, const std::filesystem::path& about = {}) {
  fileerror error;
  error.refused = why;
  error.about = about;
  return error;
}

// Opens an existing file for reading; O_NONBLOCK keeps a named pipe from
// holding the program up, and does nothing to a regular file. With nofollow, a
// link at the name itself is not followed.
std::optional<fileerror> openregular(const std::filesystem::path& name, descriptor& fd, struct stat& info,
                                     bool nofollow = false) {
  descriptor opened(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (nofollow ? O_NOFOLLOW : 0)));
  if (!opened.isopen()) return lasterror();
  if (::fstat(opened.get(), &info) != 0) return lasterror();
  if (S_ISDIR(info.st_mode)) return fileerror{EISDIR};
  if (!S_ISREG(info.st_mode)) return fileerror{0, true};
  fd.reset(opened.release());
  return std::nullopt;
}

// Reads from offset on until limit bytes or the end of the file.
std::optional<fileerror> readupto(int fd, off_t offset, std::size_t limit, bytes& out) {
  out.clear();
  std::array<std::uint8_t, 65536> buffer;
  while (out.size() < limit) {
    const std::size_t wanted = std::min(buffer.size(), limit - out.size());
    const ssize_t got = ::pread(fd, buffer.data(), wanted, offset + off_t(out.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return lasterror();
    if (got == 0) break;
    out.insert(out.end(), buffer.begin(), buffer.begin() + got);
  }
  return std::nullopt;
}

std::optional<fileerror> writeallat(int fd, const std::uint8_t* data, std::size_t length, off_t offset) {
  while (length > 0) {
    const ssize_t put = ::pwrite(fd, data, length, offset);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return lasterror();
    data += put;
    length -= std::size_t(put);
    offset += off_t(put);
  }
  return std::nullopt;
}

// A stretch of a file that holds data; what lies between stretches is a hole.
struct extent {
  off_t begin;
  off_t end;
};

// The stretches of data in [begin, end). A file system that cannot tell holes
// apart gives one stretch: all of it.
std::vector<extent> dataextents(int fd, off_t begin, off_t end) {
  std::vector<extent> found;
  off_t at = begin;
  while (at < end) {
    const off_t data = ::lseek(fd, at, SEEK_DATA);
    if (data < 0) {
      if (errno == ENXIO) break;  // only a hole is left
      return {extent{begin, end}};
    }
    if (data >= end) break;
    off_t hole = ::lseek(fd, data, SEEK_HOLE);
    if (hole < 0) return {extent{begin, end}};
    hole = std::min(hole, end);
    found.push_back(extent{data, hole});
    at = hole;
  }
  return found;
}

off_t datalength(const std::vector<extent>& extents) {
  off_t total = 0;
  for (const extent& stretch : extents) total += stretch.end - stretch.begin;
  return total;
}

// Copies length bytes from one offset to another; in the kernel where it can.
std::optional<fileerror> copyrange(int from, off_t offset, int to, off_t at, off_t length) {
  while (length > 0) {
    const ssize_t moved = ::copy_file_range(from, &offset, to, &at, std::size_t(length), 0);
    if (moved < 0 && errno == EINTR) continue;
    if (moved < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) break;
    if (moved < 0) return lasterror();
    if (moved == 0) return std::nullopt;  // the old file got shorter meanwhile
    length -= moved;
  }
  bytes chunk;
  while (length > 0) {
    if (auto error = readupto(from, offset, std::size_t(std::min<off_t>(length, 1 << 20)), chunk)) return error;
    if (chunk.empty()) return std::nullopt;
    if (auto error = writeallat(to, chunk.data(), chunk.size(), at)) return error;
    offset += off_t(chunk.size());
    at += off_t(chunk.size());
    length -= off_t(chunk.size());
  }
  return std::nullopt;
}

// The old file from tailstart to its end, at offset at of the new one. Only
// the data is copied; the holes stay holes, and the length is set at the end.
std::optional<fileerror> copytail(int from, off_t tailstart, off_t tailend, const std::vector<extent>& extents, int to,
                                  off_t at) {
  for (const extent& stretch : extents)
    if (auto error = copyrange(from, stretch.begin, to, at + (stretch.begin - tailstart), stretch.end - stretch.begin))
      return error;
  if (::ftruncate(to, at + (tailend - tailstart)) != 0) return lasterror();
  return std::nullopt;
}

// The folder that holds the file; a bare name is in the current folder.
std::filesystem::path folderof(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : ".";
}

// The kernel's rule for links in shared folders (fs.protected_symlinks): in a
// sticky folder that anyone may write, only a link of this user or of the
// folder's owner is followed. The game follows links itself, where the kernel
// never sees them, so it keeps the rule whatever the kernel is set to.
bool mayfollow(const std::filesystem::path& link, const struct stat& linkinfo) {
  if (linkinfo.st_uid == ::geteuid()) return true;
  struct stat folder;
  if (::stat(folderof(link).c_str(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  return !shared || linkinfo.st_uid == folder.st_uid;
}

// Where a chain of symbolic links ends; the end need not exist yet.
std::optional<fileerror> followlinks(std::filesystem::path& name) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info;
    if (::lstat(name.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return std::nullopt;
    if (!mayfollow(name, info)) return refusal(fileerror::refusal::foreignlink, name);
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(name, error);
    if (error) return fileerror{error.value()};
    name = target.is_absolute() ? target : name.parent_path() / target;
  }
  return fileerror{ELOOP};
}

// Whether the descriptor and the name are the same file.
bool samefile(int fd, const std::filesystem::path& name) {
  struct stat byfd, byname;
  return ::fstat(fd, &byfd) == 0 && ::lstat(name.c_str(), &byname) == 0 && byfd.st_dev == byname.st_dev &&
         byfd.st_ino == byname.st_ino;
}

std::uint64_t namehash(const std::string& name) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

const std::string temporarysuffix = ".cashvale.tmp";

// Each file has one temporary name, so a save that was cut short leaves at
// most one file behind, and the next save of the same file clears it. A name
// too long for that gets as much of itself as fits plus a hash of the whole.
std::filesystem::path temporaryname(const std::filesystem::path& target) {
  const std::filesystem::path folder = folderof(target);
  const std::string name = target.filename().string();
  long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (limit <= 0) limit = NAME_MAX;
  if (1 + name.size() + temporarysuffix.size() <= std::size_t(limit)) return folder / ("." + name + temporarysuffix);
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(namehash(name)));
  const std::size_t fixed = 1 + 1 + 16 + temporarysuffix.size();
  const std::size_t keep = std::size_t(limit) > fixed ? std::size_t(limit) - fixed : 0;
  return folder / ("." + name.substr(0, keep) + "~" + hash + temporarysuffix);
}

// A file under the temporary name is taken for one that a save left behind
// only when it is a regular file (not a link), owned by this user, with no
// other name, and no save holds it: a save keeps a lock on its temporary file
// for as long as it lives, and the lock goes with the process. Anything else
// stays where it is, and the save is refused.
std::optional<fileerror> removestale(const std::filesystem::path& temporary) {
  using why = fileerror::refusal;
  descriptor fd(::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd.isopen()) {
    if (errno == ENOENT) return std::nullopt;
    return errno == ELOOP ? refusal(why::oddtemporary, temporary) : lasterror();
  }
  struct stat info;
  if (::fstat(fd.get(), &info) != 0) return lasterror();
  if (!S_ISREG(info.st_mode)) return refusal(why::oddtemporary, temporary);
  if (info.st_uid != ::geteuid()) return refusal(why::foreigntemporary, temporary);
  if (info.st_nlink != 1) return refusal(why::linkedtemporary, temporary);
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return errno == EWOULDBLOCK ? refusal(why::anothersave) : lasterror();
  if (!samefile(fd.get(), temporary)) return std::nullopt;  // gone or replaced meanwhile: look again
  if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) return lasterror();
  return std::nullopt;
}

constexpr auto othersavepoll = std::chrono::milliseconds(10);

// The temporary file, new and locked. It is created with mode 0666 so that a
// brand-new save gets the permissions the umask gives. While another save
// holds the name, this one waits for it, othersave at most.
std::optional<fileerror> createtemporary(const std::filesystem::path& temporary, descriptor& fd,
                                         std::chrono::milliseconds othersave) {
  const auto giveup = std::chrono::steady_clock::now() + othersave;
  for (int attempt = 0;; ++attempt) {
    if (attempt >= 10 && std::chrono::steady_clock::now() >= giveup) return refusal(fileerror::refusal::anothersave);
    descriptor made(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (made.isopen()) {
      if (::flock(made.get(), LOCK_EX) != 0) return lasterror();
      // Another save may have taken it for stale between the open and the lock.
      if (samefile(made.get(), temporary)) {
        fd.reset(made.release());
        return std::nullopt;
      }
      continue;
    }
    if (errno != EEXIST) return lasterror();
    if (auto error = removestale(temporary)) {
      if (error->refused != fileerror::refusal::anothersave) return error;
      if (std::chrono::steady_clock::now() >= giveup) return error;
      std::this_thread::sleep_for(othersavepoll);
    }
  }
}

// Where the folder takes no new file: the head is written over the file's
// first bytes and flushed, and the rest of the file stays as it is. The file
// is cut to its new length before anything is written, so at no moment does
// it hold more than the new content: a head shorter than the old file leaves
// no old bytes behind it. Room for a longer file is taken first, so a full
// disk refuses the write before it changes anything. A head that would move
// the old tail cannot be written in place whole, and is refused.
std::optional<fileerror> writeinplace(const std::filesystem::path& target, const bytes& head, const descriptor& old,
                                      std::size_t headlength) {
  descriptor fd(::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd.isopen()) return lasterror();
  struct stat info, oldinfo;
  if (::fstat(fd.get(), &info) != 0 || ::fstat(old.get(), &oldinfo) != 0) return lasterror();
  if (!S_ISREG(info.st_mode)) return fileerror{0, true};
  // Replaced since it was read: what was read is not what would be written over.
  if (info.st_dev != oldinfo.st_dev || info.st_ino != oldinfo.st_ino)
    return refusal(fileerror::refusal::replacedmeanwhile);
  const off_t oldlength = info.st_size;
  const bool hastail = oldlength > off_t(headlength);
  if (hastail && head.size() != headlength) return refusal(fileerror::refusal::notwholeinplace);
  const off_t newlength = hastail ? oldlength : off_t(head.size());
  if (newlength > oldlength) {
    const int reserved = ::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, oldlength, newlength - oldlength);
    if (reserved != 0 && errno != EOPNOTSUPP && errno != ENOSYS) return lasterror();
  }
  if (newlength < oldlength && ::ftruncate(fd.get(), newlength) != 0) return lasterror();
  if (auto error = writeallat(fd.get(), head.data(), head.size(), 0)) return error;
  if (::ftruncate(fd.get(), newlength) != 0) return lasterror();
  if (::fsync(fd.get()) != 0) return lasterror();
  if (fd.close() != 0) return lasterror();
  return std::nullopt;
}

// The new content: head, then the old file's tail. Refused before anything is
// written when the tail's data would not fit in the space that is left.
std::optional<fileerror> writetemporary(int fd, const bytes& head, const descriptor& old, std::size_t headlength) {
  std::vector<extent> extents;
  off_t tailend = 0;
  if (old.isopen()) {
    struct stat info;
    if (::fstat(old.get(), &info) != 0) return lasterror();
    tailend = info.st_size;
    if (tailend > off_t(headlength)) extents = dataextents(old.get(), off_t(headlength), tailend);
  }
  struct statvfs room;
  if (::fstatvfs(fd, &room) == 0 &&
      std::uint64_t(datalength(extents)) + head.size() > std::uint64_t(room.f_bavail) * room.f_frsize)
    return fileerror{ENOSPC};
  if (auto error = writeallat(fd, head.data(), head.size(), 0)) return error;
  if (tailend > off_t(headlength))
    if (auto error = copytail(old.get(), off_t(headlength), tailend, extents, fd, off_t(head.size()))) return error;
  if (::fsync(fd) != 0) return lasterror();
  return std::nullopt;
}

// Makes the rename itself last through a crash. The new content is in place
// by now, so a folder that cannot be flushed is no reason to call it a failure.
void flushfolder(const std::filesystem::path& target) {
  descriptor fd(::open(folderof(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.isopen()) ::fsync(fd.get());
}

}  // namespace

std::string fileerror::describe() const {
  const std::string named = "\"" + shownname(about.string()) + "\"";
  switch (refused) {
    case refusal::none:
      break;
    case refusal::foreignlink:
      return named + " is a link that another user made in a shared folder, and it is not followed";
    case refusal::foreigntemporary:
      return "its temporary file " + named + " belongs to another user";
    case refusal::oddtemporary:
      return "its temporary file's name " + named + " is taken by something that is not a regular file";
    case refusal::linkedtemporary:
      return "its temporary file " + named + " has another name too";
    case refusal::anothersave:
      return "another copy of the game is saving it";
    case refusal::nofolder:
      return "the folder does not exist";
    case refusal::replacedmeanwhile:
      return "it was replaced by another program while it was being written";
    case refusal::notwholeinplace:
      return "its folder takes no new file, and it cannot be written over whole";
    case refusal::linknotfollowed:
      return named + " is a link in a folder of another user's, and it is not followed";
  }
  if (notregular) return "it is not a regular file";
  std::string text = std::generic_category().message(errnum);
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = char(text[0] - 'A' + 'a');
  return text;
}

std::optional<fileerror> readfilehead(const std::filesystem::path& name, std::size_t limit, bytes& head) {
  descriptor fd;
  struct stat info;
  if (auto error = openregular(name, fd, info)) return error;
  return readupto(fd.get(), 0, limit, head);
}

std::optional<fileerror> linkend(std::filesystem::path& name) { return followlinks(name); }

std::optional<fileerror> replacefile(const std::filesystem::path& name, std::size_t headlength,
                                     const std::function<bytes(bytes)>& rewrite, linkrule links,
                                     std::chrono::milliseconds othersave) {
  std::filesystem::path target = name;
  if (links == linkrule::never) {
    struct stat info;
    if (::lstat(name.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
      return refusal(fileerror::refusal::linknotfollowed, name);
  } else if (auto error = followlinks(target)) {
    return error;
  }

  descriptor old;
  struct stat oldinfo = {};
  bytes head;
  // The links are followed by now: one that appears meanwhile is not.
  if (auto error = openregular(target, old, oldinfo, true)) {
    if (error->errnum != ENOENT) return error;
  } else {
    // The old file is written over in spirit: one that may not be written stays.
    if (::access(target.c_str(), W_OK) != 0) return lasterror();
    if (auto readerror = readupto(old.get(), 0, headlength, head)) return readerror;
  }
  const bytes newhead = rewrite(std::move(head));

  const std::filesystem::path temporary = temporaryname(target);
  descriptor fd;
  if (auto error = createtemporary(temporary, fd, othersave)) {
    // A folder that takes no new file may still hold a file that can be written.
    if ((error->errnum == EACCES || error->errnum == EPERM) && old.isopen())
      return writeinplace(target, newhead, old, headlength);
    // No such name may also come from a folder that exists, as in /proc.
    struct stat folder;
    if (error->errnum == ENOENT && ::stat(folderof(target).c_str(), &folder) != 0 && errno == ENOENT)
      return refusal(fileerror::refusal::nofolder);
    return error;
  }
  std::optional<fileerror> error;
  if (old.isopen() && ::fchmod(fd.get(), oldinfo.st_mode & 07777) != 0) error = lasterror();
  if (!error) error = writetemporary(fd.get(), newhead, old, headlength);
  // The lock stays on until the rename is done, so no other save takes the
  // file for stale; a second descriptor keeps it while the first one is
  // closed to see any error the close reports.
  descriptor locked(error ? -1 : ::dup(fd.get()));
  if (!error && !locked.isopen()) error = lasterror();
  if (!error && fd.close() != 0) error = lasterror();
  if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) error = lasterror();
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  flushfolder(target);
  return std::nullopt;
}

bool istemporaryname(std::string_view name) {
  return name.size() > 1 + temporarysuffix.size() && name.front() == '.' && name.ends_with(temporarysuffix);
}

void removeifstale(const std::filesystem::path& temporary) { removestale(temporary); }

void removestaletemporaries(const std::filesystem::path& folder) {
  DIR* listing = ::opendir(folder.c_str());
  if (!listing) return;
  while (const dirent* entry = ::readdir(listing))
    if (istemporaryname(entry->d_name) && (entry->d_type == DT_REG || entry->d_type == DT_UNKNOWN))
      removeifstale(folder / entry->d_name);
  ::closedir(listing);
}

}  // namespace cashvale
