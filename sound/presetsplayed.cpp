// Gathers, channel by channel, the programs and notes of every tune.
#include "sound/presetsplayed.h"

#include <set>

namespace cashvale::sound {
namespace {

// Pools all the tunes' programs and notes for each channel, then pairs every program with all of
// that channel's notes, because the summaries do not tell which program a note was played under.
constexpr int drumchannel = 9;

}  // namespace

std::optional<std::vector<presetuse>> presetsplayed(std::span<const midisummary> tunes) {
  std::vector<presetuse> uses;
  for (const midisummary& tune : tunes)
    if (tune.choosesbanks) return std::nullopt;
  for (int channel = 0; channel < 16; ++channel) {
    std::set<int> programs;
    std::set<std::pair<int, int>> notes;
    for (const midisummary& tune : tunes) {
      for (const auto& [on, program] : tune.programs)
        if (on == channel) programs.insert(program);
      notes.insert(tune.sounding[channel].begin(), tune.sounding[channel].end());
    }
    if (notes.empty()) continue;
    if (programs.empty()) programs.insert(0);
    // Channels count from 0 here, so 9 is MIDI's channel 10, the drums.
    for (const int program : programs) uses.push_back({channel == drumchannel ? drumbank : 0, program, notes});
  }
  return uses;
}

}  // namespace cashvale::sound
