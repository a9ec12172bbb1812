// The text notation the tunes are written in: notes, chords, rests, ties and bar lines.
#pragma once

#include <string_view>
#include <vector>

namespace cashvale::tunewriter {

inline constexpr int ticksperbeat = 480;

// One sounding note, in ticks from the start of its part.
struct timednote {
  int start = 0;
  int length = 0;  // how long the key is held
  int key = 60;    // MIDI key number, 60 = C4
  int velocity = 90;
};

struct phrase {
  std::vector<timednote> notes;  // in the order they start
  int length = 0;                // in ticks, rests included
};

// Reads a part written as tokens separated by blanks:
//   C5:1        a note: name, accidentals (# or b), octave, then its length in beats
//   C4+E4+G4:2  a chord
//   r:1/2       a rest; lengths may be fractions ("1/3") or decimals (".5", "1.5")
//   kick:1      a drum by name (kick, snare, hat, ohat, crash, ride, tomlo, tommid, tomhi, clap, ...)
//   n42:1       a key by number
//   C5:2~       tied into the next note, which must have the same keys
//   C5:1@110    one note at its own velocity
//   v80         the velocity of the notes that follow
//   g50         how much of its length a note is held, in percent, for the notes that follow
//   |           a bar line: the bar before it must hold exactly beatsperbar beats
// Throws std::invalid_argument naming the token at fault.
phrase readnotation(std::string_view text, int beatsperbar);

// A length in beats ("2", ".5", "3/2") as ticks.
int lengthinticks(std::string_view beats);

// The MIDI key of a note name such as "C4", "F#5" or "Bb2", or of a drum name.
int keynumber(std::string_view name);

}  // namespace cashvale::tunewriter
