// Cuts a SoundFont's preset data down to what some tunes play: the presets they
// select, and of those only the zones their notes reach, with the instruments and
// sample headers behind them. The sample data itself is left where it is.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace cashvale::sound {

// The bank of the drum kits.
inline constexpr int drumbank = 128;

// A preset some channel selects and the notes (key, velocity) it plays with it.
struct presetuse {
  int bank = 0;  // drumbank for the drum kits
  int program = 0;
  std::set<std::pair<int, int>> notes;
};

// Given the body of a SoundFont's "pdta" list (its nine chunks, after the list's
// type), returns a whole "pdta" LIST chunk that keeps, in their order, only the
// presets the uses select, falling back where one is missing as FluidSynth does
// (a drum kit to kit 0, any other to bank 0, then to bank 0 program 0). Of those
// it keeps global zones and the zones with a note of theirs in range, then the
// instruments and sample headers they reach, renumbered; sample offsets are
// unchanged. Any chunk missing, of the wrong size, or any index out of order or
// out of range gives nothing.
std::optional<std::vector<std::uint8_t>> trimpresets(std::span<const std::uint8_t> pdta,
                                                     std::span<const presetuse> uses);

}  // namespace cashvale::sound
