// Finds the preset data in a SoundFont file, cuts it, and serves the result to
// FluidSynth through file callbacks of its own default loader.
#include "sound/trimmedsoundfont.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "sound/littleendian.h"

namespace cashvale::sound {
namespace {

using bytes = std::vector<std::uint8_t>;

bool readall(int descriptor, long long at, std::span<std::uint8_t> into) {
  while (!into.empty()) {
    const ssize_t got = pread(descriptor, into.data(), into.size(), at);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    into = into.subspan(static_cast<std::size_t>(got));
    at += got;
  }
  return true;
}

bool named(const std::uint8_t* at, const char* id) { return std::memcmp(at, id, 4) == 0; }

// Every font registered, by name, for the loaders' callbacks, which get nothing
// but the name; with the count of registrations sharing it. Neither the table nor
// its lock is ever destroyed: a loader thread left running as the program ends
// may still look a font up.
struct registered {
  std::shared_ptr<const trimmedsoundfont> font;
  int registrations = 0;
};
std::mutex& registrylock() {
  static auto* lock = new std::mutex;
  return *lock;
}
std::map<std::string, registered>& registry() {
  static auto* fonts = new std::map<std::string, registered>;
  return *fonts;
}

struct openfont {
  std::shared_ptr<const trimmedsoundfont> font;
  long long at = 0;
};

void* openbyname(const char* name) {
  const std::lock_guard hold(registrylock());
  const auto found = registry().find(name);
  if (found == registry().end()) return nullptr;
  return new openfont{found->second.font};
}

int readopen(void* buffer, fluid_long_long_t count, void* handle) {
  auto* file = static_cast<openfont*>(handle);
  if (count < 0 || count > file->font->size() - file->at) return FLUID_FAILED;
  if (!file->font->read(file->at, {static_cast<std::uint8_t*>(buffer), static_cast<std::size_t>(count)}))
    return FLUID_FAILED;
  file->at += count;
  return FLUID_OK;
}

int seekopen(void* handle, fluid_long_long_t offset, int origin) {
  auto* file = static_cast<openfont*>(handle);
  const long long from = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? file->at : file->font->size();
  if (origin != SEEK_SET && origin != SEEK_CUR && origin != SEEK_END) return FLUID_FAILED;
  if (offset < -from || offset > file->font->size() - from) return FLUID_FAILED;
  file->at = from + offset;
  return FLUID_OK;
}

fluid_long_long_t tellopen(void* handle) { return static_cast<openfont*>(handle)->at; }

int closeopen(void* handle) {
  delete static_cast<openfont*>(handle);
  return FLUID_OK;
}

}  // namespace

std::optional<std::uint32_t> presetdatalength(const std::filesystem::path& path) {
  struct stat facts = {};
  if (stat(path.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) return std::nullopt;
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return std::nullopt;
  std::optional<std::uint32_t> length;
  std::uint8_t form[12];
  if (readall(descriptor, 0, form) && named(form, "RIFF") && named(form + 8, "sfbk")) {
    long long at = 12;
    for (const char* list : {"INFO", "sdta", "pdta"}) {
      std::uint8_t head[12];
      if (!readall(descriptor, at, head) || !named(head, "LIST") || !named(head + 8, list)) break;
      const std::uint32_t size = readlittle32(std::span(head).subspan(4));
      if (std::strcmp(list, "pdta") == 0) length = size;
      at += 8 + static_cast<long long>(size) + (size % 2);
    }
  }
  close(descriptor);
  return length;
}

std::shared_ptr<const trimmedsoundfont> trimmedsoundfont::open(const std::filesystem::path& path,
                                                               std::span<const presetuse> uses) {
  // Only a regular file is cut; anything else is never even opened here, so that a
  // pipe or a device is left to FluidSynth exactly as it would find it. The check
  // is made again on what was opened, without waiting on whatever it turned out to be.
  struct stat facts = {};
  if (stat(path.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) return nullptr;
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return nullptr;
  const auto refuse = [&] {
    close(descriptor);
    return nullptr;
  };
  if (fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode)) return refuse();
  const long long filesize = facts.st_size;
  std::uint8_t form[12];
  if (!readall(descriptor, 0, form) || !named(form, "RIFF") || !named(form + 8, "sfbk") ||
      readlittle32(std::span(form).subspan(4)) != filesize - 8)
    return refuse();

  // The three lists in FluidSynth's order; the preset data is read, the rest left in the file.
  long long at = 12;
  for (const char* list : {"INFO", "sdta", "pdta"}) {
    std::uint8_t head[12];
    if (filesize - at < 12 || !readall(descriptor, at, head) || !named(head, "LIST") || !named(head + 8, list))
      return refuse();
    const std::uint32_t length = readlittle32(std::span(head).subspan(4));
    if (length < 4 || length > filesize - at - 8) return refuse();
    if (std::strcmp(list, "pdta") == 0) {
      if (length > largestpresetdata) return refuse();
      bytes body(length - 4);
      if (!readall(descriptor, at + 12, body)) return refuse();
      auto presets = trimpresets(body, uses);
      if (!presets) return refuse();
      return std::shared_ptr<const trimmedsoundfont>(new trimmedsoundfont(path, descriptor, at, std::move(*presets)));
    }
    at += 8 + static_cast<long long>(length) + (length % 2);
  }
  return refuse();
}

trimmedsoundfont::trimmedsoundfont(std::filesystem::path path, int descriptor, long long presetsat, bytes presets)
    : path_(std::move(path)),
      descriptor_(descriptor),
      presetsat_(presetsat),
      riff_{'R', 'I', 'F', 'F'},
      presets_(std::move(presets)) {
  writelittle(std::span(riff_).subspan(4), static_cast<std::size_t>(size() - 8));
}

trimmedsoundfont::~trimmedsoundfont() { close(descriptor_); }

long long trimmedsoundfont::size() const { return presetsat_ + static_cast<long long>(presets_.size()); }

bool trimmedsoundfont::read(long long at, std::span<std::uint8_t> into) const {
  if (at < 0 || static_cast<long long>(into.size()) > size() - at) return false;
  // The three parts in turn: the first chunk's header, the file's own bytes, the cut presets.
  while (!into.empty()) {
    std::size_t count = 0;
    if (at < 8) {
      count = std::min(into.size(), static_cast<std::size_t>(8 - at));
      std::copy_n(riff_.begin() + at, count, into.begin());
    } else if (at < presetsat_) {
      count = static_cast<std::size_t>(std::min<long long>(static_cast<long long>(into.size()), presetsat_ - at));
      if (!readall(descriptor_, at, into.first(count))) return false;
    } else {
      count = into.size();
      std::copy_n(presets_.begin() + (at - presetsat_), count, into.begin());
    }
    into = into.subspan(count);
    at += static_cast<long long>(count);
  }
  return true;
}

bool addtrimmedloader(fluid_synth_t* synth, fluid_settings_t* settings) {
  fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
  if (!loader) return false;
  if (fluid_sfloader_set_callbacks(loader, openbyname, readopen, seekopen, tellopen, closeopen) != FLUID_OK) {
    delete_fluid_sfloader(loader);
    return false;
  }
  fluid_synth_add_sfloader(synth, loader);
  return true;
}

trimmedregistration::trimmedregistration(std::shared_ptr<const trimmedsoundfont> font) {
  const std::string_view cut(reinterpret_cast<const char*>(font->presets().data()), font->presets().size());
  const std::string stem = font->path().string() + " cut " + std::to_string(std::hash<std::string_view>{}(cut));
  const std::lock_guard hold(registrylock());
  // Another cut that happens to hash alike gets a name of its own.
  for (int other = 0;; ++other) {
    name_ = other ? stem + "." + std::to_string(other) : stem;
    registered& entry = registry()[name_];
    if (!entry.font) entry.font = font;
    if (entry.font->path() == font->path() && entry.font->presets() == font->presets()) {
      ++entry.registrations;
      return;
    }
  }
}

trimmedregistration::~trimmedregistration() {
  const std::lock_guard hold(registrylock());
  const auto entry = registry().find(name_);
  if (entry != registry().end() && --entry->second.registrations == 0) registry().erase(entry);
}

}  // namespace cashvale::sound
