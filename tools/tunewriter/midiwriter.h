// Writes a song as a standard MIDI file (format 1, 480 ticks per quarter note).
#pragma once

#include <cstdint>
#include <vector>

#include "song.h"

namespace cashvale::tunewriter {

// Track 0 holds the title, the metre and the tempi; then one track per part. Every
// track ends at the song's last bar line, so a player that loops the file lands on
// the downbeat. Throws std::invalid_argument for a part that cannot be written.
std::vector<std::uint8_t> writemidi(const song& tune);

// Appends a MIDI variable-length number (7 bits a byte, high bit set on all but the last).
void appendvarlen(std::vector<std::uint8_t>& out, std::uint32_t value);

}  // namespace cashvale::tunewriter
