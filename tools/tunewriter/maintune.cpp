// The main theme: a trumpet tune over piano, bass and drums, with a flute bridge.
//
// Form, 32 bars of four beats at 138 a minute (about 56 seconds):
//   A   bars 1-8    trumpet, piano, bass, drums
//   A'  bars 9-16   strings join; the phrase climbs to a high C and a C7 leads on
//   B   bars 17-24  flute over the strings, drums on the ride cymbal
//   A'' bars 25-32  trumpet again, doubled by glockenspiel, closing on C with a last
//                   drum fill and a held chord that rings out before the tune ends.
// Channels 1-7 and 10; the victory tune keeps to others, so one never retunes the other's instruments.
#include <string>

#include "arranging.h"
#include "songs.h"

namespace cashvale::tunewriter {
namespace {

const std::string chartA = "C | Am | Dm | G7 | C | Am | Dm G7 | C G7";
const std::string chartA2 = "C | Am | Dm | G7 | C | Am | Dm7 G7 | C C7";
const std::string chartB = "F | F | Em | A7 | Dm | G7 | Em A7 | Dm G7";
const std::string chartEnd = "C | Am | Dm | G7 | C | Am | Dm G7 | C";

// Bars 1-6 of every A: an arpeggio up and a step down, answered a tone higher.
const std::string opening =
    "G4:1/2@105 C5:1/2 E5:1/2 G5:3/2@100 E5:1/2 G5:1/2 | A5:3/2@104 G5:1/2 E5:1 C5:1 | "
    "A4:1/2@105 D5:1/2 F5:1/2 A5:3/2@100 F5:1/2 A5:1/2 | B5:3/2@104 A5:1/2 G5:1 F5:1 | "
    "G4:1/2@105 C5:1/2 E5:1/2 G5:3/2@100 E5:1/2 G5:1/2 | C6:3/2@108 B5:1/2 A5:1 E5:1 | ";
const std::string closing = "F5:1/2 E5:1/2 F5:1/2 A5:1/2 G5:1/2 F5:1/2 D5:1/2 B4:1/2 | C5:2@100 r:2 | ";
const std::string climb = "F5:1 A5:1 B5:1 D6:1@108 | C6:3@110 r:1 | ";

const std::string bridge =
    "A5:3/2 G5:1/2 F5:1 C5:1 | D5:1/2 E5:1/2 F5:1/2 G5:1/2 A5:2 | "
    "G5:3/2 F5:1/2 E5:1 B4:1 | C#5:1/2 D5:1/2 E5:1/2 G5:1/2 A5:2 | "
    "F5:3/2 E5:1/2 D5:1 A4:1 | B4:1/2 C5:1/2 D5:1/2 F5:1/2 G5:2 | "
    "E5:1 G5:1 C#5:1 E5:1 | D5:1 F5:1 D5:1/2 C5:1/2 B4:1 | ";

// Brass answers at the ends of the phrases, under the tune.
const std::string rests3 = "r:4 | r:4 | r:4 | ";
const std::string stabG7 = "r:2 B4+D5+F5:1/2@92 r:1/2 B4+D5+F5:1/2@92 r:1/2 | ";
const std::string stabturn = "r:2 B4+D5+F5:1/2@92 r:1/2 B4+D5+F5:1/2@92 B4+D5+G5:1/2@104 | ";
const std::string stabC7 = "r:2 Bb4+E5+G5:1/2@92 r:1/2 Bb4+E5+G5:1@100 | ";
const std::string brassA = rests3 + stabG7 + rests3 + stabturn;
const std::string brassA2 = rests3 + stabG7 + rests3 + stabC7;
const std::string brassB = rests3 + "r:4 | " + rests3 + stabturn;
const std::string brassEnd = rests3 + stabG7 + rests3 + "r:4 | ";

// Drums: kick and snare in one part, the cymbals softer in another.
const std::string groove = "kick:1@100 snare:1@92 kick:1/2@96 kick:1/2@84 snare:1@95 | ";
const std::string crash = "kick+crash:1@104 snare:1@92 kick:1/2@96 kick:1/2@84 snare:1@95 | ";
const std::string fill =
    "kick:1@100 snare:1@92 snare:1/4@80 snare:1/4@84 tomhi:1/4@88 tomhi:1/4@90 "
    "tommid:1/4@92 tommid:1/4@94 tomlo:1/4@98 snare:1/4@104 | ";
const std::string light = "kick:1@92 rim:1@80 kick:1@88 rim:1@84 | ";
const std::string lightcrash = "kick+crash:1@96 rim:1@80 kick:1@88 rim:1@84 | ";
const std::string hats = "hat:1/2@92 hat:1/2@66 hat:1/2@86 hat:1/2@66 hat:1/2@92 hat:1/2@66 hat:1/2@86 ohat:1/2@72 | ";
const std::string hatsbeforefill = "hat:1/2@92 hat:1/2@66 hat:1/2@86 hat:1/2@66 r:2 | ";
const std::string ride =
    "ride:1/2@86 ride:1/2@62 ride:1/2@80 ride:1/2@62 ride:1/2@86 ride:1/2@62 ride:1/2@80 ride:1/2@62 | ";

const std::string drumsA = crash + times(6, groove) + fill;
const std::string drumsB = lightcrash + times(6, light) + fill;
const std::string drumsEnd = crash + times(5, groove) + fill + "kick+crash:2@108 r:2 | ";
const std::string cymbalsA = times(7, hats) + hatsbeforefill;
const std::string cymbalsB = times(7, ride) + hatsbeforefill;
const std::string cymbalsEnd = times(6, hats) + hatsbeforefill + "r:4 | ";

}  // namespace

song maintune() {
  const std::string chart = chartA + " | " + chartA2 + " | " + chartB + " | " + chartEnd;
  const auto whole = readchart(chart, 4);

  song tune;
  tune.title = "Cashvale";
  tune.tempi = {{0, 138}};
  tune.parts = {
      {"Trumpet", 0, 56, 118, 64, 40, 0, 0, opening + closing + opening + climb + restbars(8, 4) + opening + closing},
      {"Flute", 1, 73, 104, 58, 50, 0, 0, restbars(16, 4) + "g96 v96 " + bridge + restbars(8, 4)},
      {"Piano", 2, 1, 104, 44, 36, 0, 0,
       "g55 v80 " + comping(readchart(chartA + " | " + chartA2, 4), "3/2 3/2 1", 60) + "g42 v74 " +
           comping(readchart(chartB, 4), "1 1 1 1", 60) + "g55 v82 " +
           comping(readchart(chartEnd, 4), "3/2 3/2 1", 60)},
      {"Bass", 3, 33, 100, 64, 20, 0, 0, "g80 v100 " + bassline(whole, 33)},
      {"Strings", 4, 48, 58, 84, 60, 20, 0,
       restbars(8, 4) + "g98 v62 " + sustained(readchart(chartA2 + " | " + chartB + " | " + chartEnd, 4), 67)},
      {"Brass", 5, 61, 88, 76, 40, 0, 0, "g70 " + brassA + brassA2 + brassB + brassEnd},
      {"Glockenspiel", 6, 9, 108, 96, 50, 0, 12, restbars(24, 4) + "g80 v100 " + opening + closing},
      {"Drums", 9, 0, 104, 64, 30, 0, 0, drumsA + drumsA + drumsB + drumsEnd},
      {"Cymbals", 9, 0, 104, 64, 30, 0, 0, cymbalsA + cymbalsA + cymbalsB + cymbalsEnd},
  };
  return tune;
}

}  // namespace cashvale::tunewriter
