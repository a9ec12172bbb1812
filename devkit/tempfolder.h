// A fresh folder for one test, removed with everything in it afterwards; and whole-file helpers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdlib.h>
#include <string>
#include <system_error>
#include <vector>

namespace cashvale::testkit {

// Owns a uniquely named directory under the system's temporary path for as long as the object
// lives; the free functions below read and write whole files as raw bytes, in this folder or
// elsewhere.
class tempfolder {
 public:
  tempfolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cashvale-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so pattern must be writable and is copied to path_
    // only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    path_ = pattern;
  }
  // Two copies would share one path, and the first destroyed would delete the folder under the
  // other.
  tempfolder(const tempfolder&) = delete;
  tempfolder& operator=(const tempfolder&) = delete;
  ~tempfolder() {
    std::error_code ignored;
    // Without write permission on the folder its entries could not be removed, so the owner's
    // rights are restored first; the error_code overloads keep filesystem errors from throwing out
    // of the destructor.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // The names in the folder, "." files included.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    // Subfolders are listed but not entered, and the order is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(path_)) found.push_back(entry.path().filename());
    return found;
  }

 private:
  std::filesystem::path path_;
};

inline std::vector<std::uint8_t> contentof(const std::filesystem::path& name) {
  std::ifstream in(name, std::ios::binary);
  // A file that cannot be opened yields an empty vector, just as an empty file does.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writecontent(const std::filesystem::path& name, const std::vector<std::uint8_t>& content) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(content.data()), std::streamsize(content.size()));
}

}  // namespace cashvale::testkit
