// The victory tune, a fanfare: two trumpets in thirds over horns, trombones, tuba, timpani and a snare march.
//
// Eight bars of four beats, C F G Am-F C F G7 C, at 108 a minute, slowing to 96 for
// the G7 bar with its timpani and snare rolls and to 84 for the last chord (about 18.7
// seconds, so that it outlasts the credits roll it plays under).
// Channels 8, 9 and 11-15 besides the drums on 10: none that the main theme sets up.
#include <string>

#include "arranging.h"
#include "songs.h"

namespace cashvale::tunewriter {
namespace {

const std::string chart = "C | F | G | Am F | C | F | G7";  // the last bar's C is written out in every part

const std::string trumpet1 =
    "G4:2/3@104 C5:1/3 E5:2/3 G5:1/3 C6:2@112 | A5:2/3@106 A5:1/3 A5:2/3 G5:1/3 F5:1 A5:1 | "
    "B5:2/3@108 B5:1/3 B5:2/3 A5:1/3 G5:1 D6:1@112 | E5:2/3@104 A5:1/3 C6:1@108 F5:2/3 A5:1/3 C6:1@110 | "
    "C6:2/3@110 G5:1/3 E5:2/3 G5:1/3 C6:2@114 | A5:2/3@108 C6:1/3 A5:2/3 F5:1/3 A5:1 C6:1@112 | "
    "D6:2/3@112 C6:1/3 B5:2/3 A5:1/3 G5:1 B5:1@114 | C6:3@120 r:1 | ";
const std::string trumpet2 =
    "G4:2/3@98 G4:1/3 C5:2/3 E5:1/3 G5:2@104 | F5:2/3@98 F5:1/3 F5:2/3 E5:1/3 C5:1 F5:1 | "
    "G5:2/3@100 G5:1/3 G5:2/3 F5:1/3 D5:1 B5:1@104 | C5:2/3@96 E5:1/3 A5:1@100 C5:2/3 F5:1/3 A5:1@102 | "
    "E5:2/3@102 E5:1/3 C5:2/3 E5:1/3 G5:2@106 | F5:2/3@100 A5:1/3 F5:2/3 C5:1/3 F5:1 A5:1@104 | "
    "B5:2/3@104 A5:1/3 G5:2/3 F5:1/3 D5:1 F5:1@106 | E5:3@112 r:1 | ";

const std::string tuba =
    "C2:2 G1:2 | F1:2 C2:2 | G1:2 D2:2 | A1:2 F1:2 | C2:2 G1:2 | F1:2 A1:2 | G1:2 G1:2 | C2:3@110 r:1 | ";

// A bar of march on the snare, its downbeat struck with other drums too.
std::string march(const std::string& downbeat, int velocity) {
  return downbeat + ":2/3@" + std::to_string(velocity) +
         " snare:1/3@60 snare:1@84 snare:2/3@72 snare:1/3@62 snare:1@80 | ";
}

// Evenly spaced strokes of one drum, growing from one velocity to another.
std::string roll(const std::string& drum, int strokes, const std::string& length, int from, int to) {
  std::string out;
  for (int i = 0; i < strokes; ++i)
    out += drum + ":" + length + "@" + std::to_string(from + (to - from) * i / (strokes - 1)) + " ";
  return out;
}

}  // namespace

song victorytune() {
  const auto chords = readchart(chart, 4);
  song tune;
  tune.title = "Cashvale fanfare";  // written into victory.mid as it stands
  tune.tempi = {{0, 108}, {24, 96}, {28, 84}};
  tune.parts = {
      {"Trumpet 1", 7, 56, 116, 54, 50, 0, 0, "g88 " + trumpet1},
      {"Trumpet 2", 8, 56, 100, 74, 50, 0, 0, "g88 " + trumpet2},
      {"Horns", 10, 60, 72, 40, 60, 0, 0, "g96 v84 " + sustained(chords, 62) + "E4+G4+C5:3@96 r:1 | "},
      {"Trombones", 11, 57, 96, 88, 50, 0, 0,
       "g72 v92 " + comping(chords, "2/3 1/3 1 2/3 1/3 1", 52) + "g96 C3+E3+G3:3@104 r:1 | "},
      {"Tuba", 12, 58, 100, 64, 40, 0, 0, "g90 v96 " + tuba},
      {"Tremolo strings", 13, 44, 78, 96, 60, 0, 0, "g98 v76 " + sustained(chords, 74) + "C5+E5+G5+C6:3@90 r:1 | "},
      {"Timpani", 14, 47, 104, 64, 40, 0, 0,
       "g90 C2:1@110 r:1 G1:2/3@86 G1:1/3@86 C2:1@100 | C2:1@100 r:1 C2:1@92 r:1 | "
       "G1:1@100 r:1 G1:2/3@86 G1:1/3@86 G1:1@96 | C2:1@100 r:1 C2:1@92 r:1 | "
       "C2:1@104 r:1 G1:2/3@88 G1:1/3@88 C2:1@102 | C2:1@100 r:1 C2:1@94 r:1 | " +
           roll("G1", 16, "1/4", 60, 112) + "| C2:1@124 r:3 | "},
      {"Drums", 9, 0, 104, 64, 40, 0, 0,
       march("kick+snare+crash", 112) + march("kick+snare", 96) + march("kick+snare", 96) +
           march("kick+snare+crash2", 104) + march("kick+snare+crash", 108) + march("kick+snare", 98) +
           roll("snare", 32, "1/8", 50, 116) + "| kick+crash:1@124 r:3 | "},
  };
  return tune;
}

}  // namespace cashvale::tunewriter
