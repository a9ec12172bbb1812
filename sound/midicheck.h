// Checks a tune file before FluidSynth plays it: a file FluidSynth cannot parse would
// make a looping player retry it forever on the audio thread.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace cashvale::sound {

// A key struck or let go, at its tick in the file.
struct noteevent {
  long long tick = 0;
  int channel = 0;  // 0 to 15
  int key = 0;
  int velocity = 0;  // 0 lets the key go
  bool operator==(const noteevent&) const = default;
};

// A tempo from its tick on, in microseconds per quarter note.
struct tempochange {
  long long tick = 0;
  int microseconds = 0;
  bool operator==(const tempochange&) const = default;
};

struct midisummary {
  int format = 0;  // 0 or 1
  int tracks = 0;
  int division = 0;                           // ticks per quarter note
  long long length = 0;                       // ticks from the start to the end of the longest track
  int notes = 0;                              // note-on events that sound (velocity above 0)
  std::vector<std::pair<int, int>> programs;  // every program change: channel (0 to 15), program
  // Each channel's sounding notes as key and velocity: what a SoundFont must keep to play the tune.
  std::array<std::set<std::pair<int, int>>, 16> sounding;
  // A bank select (controller 0 or 32) or a system exclusive message, either of which
  // may have a channel play an instrument other than its programs say.
  bool choosesbanks = false;
  // Every note on and off of every track, and every tempo, each in the order of their ticks.
  std::vector<noteevent> noteevents;
  std::vector<tempochange> tempi;
};

// A standard MIDI file whose every chunk and event is well formed and complete:
// format 0 or 1, 1 to 128 tracks, ticks per quarter note (not SMPTE time), no
// running status after a system or meta event, every track closed by its
// end-of-track event, tempi above zero, at least one sounding note and a length
// above zero. Anything else is refused.
std::optional<midisummary> checkmidi(std::span<const std::uint8_t> bytes);

// The whole file, if it can be read and is no bigger than any tune needs to be (4 MiB).
std::optional<std::vector<std::uint8_t>> readtunefile(const std::filesystem::path& path);

}  // namespace cashvale::sound
