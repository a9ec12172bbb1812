// A SoundFont file as FluidSynth is to read it with only some of its presets: the
// file's own bytes up to its preset data, read from the file when asked, then the
// cut preset data held in memory. The samples stay in the file until FluidSynth
// reads those of the presets a channel selects.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fluidsynth.h>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sound/soundfonttrim.h"

namespace cashvale::sound {

// More preset data than any General MIDI SoundFont holds. FluidSynth would spend
// minutes of a core on a larger list, so such a font is neither cut nor loaded.
inline constexpr std::uint32_t largestpresetdata = 64u << 20;

// The length of a SoundFont's preset data ("pdta") list as its chunk headers give it,
// read as FluidSynth reads them (a RIFF "sfbk" form, then the INFO, sdta and pdta lists
// in turn), without reading the lists themselves; nothing where the headers do not read
// that way or the path is not a regular file.
std::optional<std::uint32_t> presetdatalength(const std::filesystem::path& path);

class trimmedsoundfont {
 public:
  // The file cut down to the presets used, or nothing where it is not a SoundFont
  // laid out as FluidSynth reads one (a RIFF "sfbk" form of the file's exact size
  // holding the INFO, sdta and pdta lists in that order) or its presets do not read.
  static std::shared_ptr<const trimmedsoundfont> open(const std::filesystem::path& path,
                                                      std::span<const presetuse> uses);
  ~trimmedsoundfont();
  trimmedsoundfont(const trimmedsoundfont&) = delete;
  trimmedsoundfont& operator=(const trimmedsoundfont&) = delete;

  long long size() const;
  const std::filesystem::path& path() const { return path_; }
  const std::vector<std::uint8_t>& presets() const { return presets_; }
  // Fills the bytes from the given offset on; false if they run past the end or the file fails.
  bool read(long long at, std::span<std::uint8_t> into) const;

 private:
  trimmedsoundfont(std::filesystem::path path, int descriptor, long long presetsat, std::vector<std::uint8_t> presets);

  std::filesystem::path path_;
  int descriptor_;
  long long presetsat_;                // where the file's preset data began: everything before it is the file's own
  std::array<std::uint8_t, 8> riff_;   // the file's first chunk header, sized for the cut
  std::vector<std::uint8_t> presets_;  // the cut "pdta" list
};

// Adds to the synth a SoundFont loader, tried before its own, that reads only the
// fonts registered below, by their names. False if it cannot be made.
bool addtrimmedloader(fluid_synth_t* synth, fluid_settings_t* settings);

// Makes a trimmed font known to the loaders for as long as this lives; it must
// outlive the synth that loads it. The same cut of the same file always gets the
// same name, so that players loading it at once share FluidSynth's sample cache,
// which goes by name, as they would share the whole file's.
class trimmedregistration {
 public:
  explicit trimmedregistration(std::shared_ptr<const trimmedsoundfont> font);
  ~trimmedregistration();
  trimmedregistration(const trimmedregistration&) = delete;
  trimmedregistration& operator=(const trimmedregistration&) = delete;
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace cashvale::sound
