// A tune as it is written down: its tempo, its bar length and one notated part per instrument.
#pragma once

#include <string>
#include <vector>

namespace cashvale::tunewriter {

struct part {
  std::string name;
  int channel = 0;    // 0 to 15; 9 is the General MIDI drum channel
  int program = 0;    // General MIDI instrument, 0 to 127; not sent on the drum channel
  int volume = 100;   // controller 7
  int pan = 64;       // controller 10: 0 left, 64 centre, 127 right
  int reverb = 40;    // controller 91
  int chorus = 0;     // controller 93
  int transpose = 0;  // semitones added to every key
  std::string notes;  // in the notation of notation.h
};

struct tempochange {
  int beat = 0;      // beats from the start
  double bpm = 120;  // quarter notes per minute
};

struct song {
  std::string title;
  int beatsperbar = 4;             // quarter-note beats; the bar is beatsperbar/4
  std::vector<tempochange> tempi;  // the first one at beat 0
  std::vector<part> parts;         // every part as long as the others
};

}  // namespace cashvale::tunewriter
