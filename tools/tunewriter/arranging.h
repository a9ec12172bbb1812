// Writes accompaniment parts from a chord chart, in the notation of notation.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cashvale::tunewriter {

// One chord of a chart and how many beats it lasts.
struct chordspan {
  int root = 0;                // pitch class, 0 = C
  std::vector<int> intervals;  // semitones above the root, the root (0) first
  int beats = 4;
};

// A chart such as "C | Am | Dm7 G7 | C": bars split by "|", the bar's beats shared
// out evenly among its chords. Qualities: "" m 7 m7 maj7 6 m6 dim dim7 sus4 add9.
std::vector<chordspan> readchart(std::string_view chart, int beatsperbar);

// Charts in four-four. A bar-long chord: root on the beat, its octave on the "and"
// of two, the fifth on three and a note leading into the next root on four, so the
// line walks into every change (the last chord leads into the first). A half-bar
// chord: root and fifth. Roots lie in the octave from the lowest key up, and a
// fifth that would climb too high is taken below.
std::string bassline(const std::vector<chordspan>& chart, int lowest);

// Chords in close position around the centre key, each voiced to move as little
// as possible from the one before, struck to a one-bar rhythm of beat lengths
// ("3/2 3/2 1"); a chord change inside a stroke strikes the new chord.
std::string comping(const std::vector<chordspan>& chart, std::string_view rhythm, int centre);

// Every chord held for as long as it lasts, voiced as in comping.
std::string sustained(const std::vector<chordspan>& chart, int centre);

// A whole number of silent bars.
std::string restbars(int bars, int beatsperbar);

// The same notation repeated.
std::string times(int count, std::string_view notes);

}  // namespace cashvale::tunewriter
