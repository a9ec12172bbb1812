// Which SoundFont presets the tunes make sound, and with which notes.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "sound/midicheck.h"
#include "sound/soundfonttrim.h"

namespace cashvale::sound {

// For each channel with sounding notes, the preset of every program the tunes
// select on it, or the channel's own preset where they select none (bank 0
// program 0, or drum kit 0 on channel 10), with the notes it sounds. The engine
// selects every tune's programs before any plays, so a channel with a program
// change never sounds its own preset. Nothing where a tune picks banks or sends
// system exclusive messages, whose choices only FluidSynth itself can follow.
std::optional<std::vector<presetuse>> presetsplayed(std::span<const midisummary> tunes);

}  // namespace cashvale::sound
