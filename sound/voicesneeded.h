// How many voices the synth needs so that it never takes one from a note that sounds.
#pragma once

#include <functional>
#include <span>

#include "sound/midicheck.h"

namespace cashvale::sound {

// What striking one key starts in the synth: how many voices, and the longest any
// of them rings on once the key is let go.
struct notevoices {
  int voices = 0;
  double releaseseconds = 0;
};

// What a note starts, by channel, key and velocity, as the loaded SoundFont answers.
using notevoicelookup = std::function<notevoices(int channel, int key, int velocity)>;

// The most voices that sound at once while the tunes play, each on its own or the
// one cut short by the other starting: the other's notes are then let go at once
// and ring out while it starts. A note's voices sound from its strike until its
// release has ended after the key is let go (a key never let go, until the tune's
// end), give or take `slackseconds` for the synth's block timing.
int voicesneeded(std::span<const midisummary> tunes, const notevoicelookup& lookup, double slackseconds);

}  // namespace cashvale::sound
