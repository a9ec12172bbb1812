// File access with POSIX calls: reads that never block on a pipe, and replacement by rename.
#include "savegame/fileaccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <random>
#include <system_error>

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

// Opens an existing file for reading; O_NONBLOCK keeps a named pipe from
// holding the program up, and does nothing to a regular file.
std::optional<fileerror> openregular(const std::filesystem::path& name, descriptor& fd, struct stat& info) {
  descriptor opened(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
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

std::optional<fileerror> writeall(int fd, const std::uint8_t* data, std::size_t length) {
  while (length > 0) {
    const ssize_t put = ::write(fd, data, length);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return lasterror();
    data += put;
    length -= std::size_t(put);
  }
  return std::nullopt;
}

// Copies everything of the old file from offset on.
std::optional<fileerror> copyrest(int from, off_t offset, int to) {
  bytes chunk;
  for (;;) {
    if (auto error = readupto(from, offset, 1 << 20, chunk)) return error;
    if (chunk.empty()) return std::nullopt;
    if (auto error = writeall(to, chunk.data(), chunk.size())) return error;
    offset += off_t(chunk.size());
  }
}

// Where a chain of symbolic links ends; the end need not exist yet.
std::optional<fileerror> followlinks(std::filesystem::path& name) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info;
    if (::lstat(name.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return std::nullopt;
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(name, error);
    if (error) return fileerror{error.value()};
    name = target.is_absolute() ? target : name.parent_path() / target;
  }
  return fileerror{ELOOP};
}

// A new file beside the target, with a name no other file has. It is created
// with mode 0666 so that a brand-new save gets the permissions the umask gives.
std::optional<fileerror> createtemporary(const std::filesystem::path& target, std::filesystem::path& temporary,
                                         descriptor& fd) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  static std::minstd_rand pick{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder / ("." + target.filename().string() + "." + std::to_string(pick()) + ".tmp");
    const int opened = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (opened >= 0) {
      fd.reset(opened);
      return std::nullopt;
    }
    if (errno != EEXIST) return lasterror();
  }
  return fileerror{EEXIST};
}

std::optional<fileerror> writetemporary(int fd, const bytes& head, const descriptor& old, std::size_t headlength) {
  if (auto error = writeall(fd, head.data(), head.size())) return error;
  if (old.isopen())
    if (auto error = copyrest(old.get(), off_t(headlength), fd)) return error;
  if (::fsync(fd) != 0) return lasterror();
  return std::nullopt;
}

// Makes the rename itself last through a crash. The new content is in place
// by now, so a folder that cannot be flushed is no reason to call it a failure.
void flushfolder(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.isopen()) ::fsync(fd.get());
}

}  // namespace

std::string fileerror::describe() const {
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

std::optional<fileerror> replacefile(const std::filesystem::path& name, std::size_t headlength,
                                     const std::function<bytes(bytes)>& rewrite) {
  std::filesystem::path target = name;
  if (auto error = followlinks(target)) return error;

  descriptor old;
  struct stat oldinfo {};
  bytes head;
  if (auto error = openregular(target, old, oldinfo)) {
    if (error->errnum != ENOENT) return error;
  } else {
    // The old file is written over in spirit: one that may not be written stays.
    if (::access(target.c_str(), W_OK) != 0) return lasterror();
    if (auto readerror = readupto(old.get(), 0, headlength, head)) return readerror;
  }
  const bytes newhead = rewrite(std::move(head));

  std::filesystem::path temporary;
  descriptor fd;
  if (auto error = createtemporary(target, temporary, fd)) return error;
  std::optional<fileerror> error;
  if (old.isopen() && ::fchmod(fd.get(), oldinfo.st_mode & 07777) != 0) error = lasterror();
  if (!error) error = writetemporary(fd.get(), newhead, old, headlength);
  if (!error && fd.close() != 0) error = lasterror();
  if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) error = lasterror();
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  flushfolder(target);
  return std::nullopt;
}

}  // namespace cashvale
