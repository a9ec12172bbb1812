// Bass lines, comping and held chords written out from a chord chart.
#include "arranging.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

#include "notation.h"

namespace cashvale::tunewriter {
namespace {

// Parses a chord chart into spans of pitch classes and writes parts from them as text in the tune
// notation. readchart resolves each chord name through a table of qualities; bassline, comping and
// sustained then walk the spans in order, closing a bar each time four beats have gone by. The
// last two share one voicing search and hand each result to the next call, so a chord's keys
// depend on the chords before it. Nothing but constant tables outlives a call.
struct quality {
  std::string_view suffix;
  std::vector<int> intervals;
};

// Suffixes are compared whole, so row order does not matter. The order of intervals within a row
// does: voice stacks them in that order, wrapping round, so Cadd9 built from its root comes out as
// C E G D, with the ninth above the fifth.
const std::array<quality, 11>& qualities() {
  static const std::array<quality, 11> table{{
      {"", {0, 4, 7}},
      {"m", {0, 3, 7}},
      {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}},
      {"6", {0, 4, 7, 9}},
      {"m6", {0, 3, 7, 9}},
      {"dim", {0, 3, 6}},
      {"dim7", {0, 3, 6, 9}},
      {"sus4", {0, 5, 7}},
      {"add9", {0, 4, 7, 14}},
  }};
  return table;
}

chordspan readchord(std::string_view name) {
  static constexpr std::array<int, 7> naturals{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("not a chord: " + std::string(name));
  int root = naturals[static_cast<std::size_t>(name[0] - 'A')];
  std::size_t at = 1;
  // At most one accidental is read. "Bb7" starts at 11, drops to 10 and leaves "7" as the suffix;
  // a second sign would stay in the suffix and match no row.
  if (at < name.size() && (name[at] == '#' || name[at] == 'b')) root += name[at++] == '#' ? 1 : -1;
  // Adding 12 before the remainder keeps a flattened C in range: Cb is -1 and becomes 11. The
  // beats stay 0 here because only readchart knows how many chords share the bar.
  for (const quality& q : qualities())
    if (q.suffix == name.substr(at)) return {(root + 12) % 12, q.intervals, 0};
  throw std::invalid_argument("not a chord: " + std::string(name));
}

std::string notename(int key) {
  static constexpr std::array<std::string_view, 12> names{"C",  "C#", "D",  "D#", "E",  "F",
                                                          "F#", "G",  "G#", "A",  "A#", "B"};
  // Black keys are always spelled as sharps, and key 60 is C4, the same octave numbering that the
  // notation reader uses. Key 33 gives "A1".
  return std::string(names[static_cast<std::size_t>(key % 12)]) + std::to_string(key / 12 - 1);
}

// A length in ticks as beats in the notation: "2", "1/2", "3/2".
std::string beats(int ticks) {
  // Dividing by the common divisor gives the shortest exact fraction, so no ticks are lost when
  // the text is read back: 720 ticks share 240 with 480 and become "3/2".
  const int common = std::gcd(ticks, ticksperbeat);
  const int top = ticks / common;
  const int bottom = ticksperbeat / common;
  return bottom == 1 ? std::to_string(top) : std::to_string(top) + "/" + std::to_string(bottom);
}

std::string chordtoken(const std::vector<int>& keys, int ticks) {
  std::string token;
  for (const int key : keys) token += (token.empty() ? "" : "+") + notename(key);
  return token + ":" + beats(ticks);
}

// The lowest key of this pitch class at or above the floor.
int atorabove(int pitchclass, int floor) { return floor + ((pitchclass - floor) % 12 + 12) % 12; }

// Close-position voicings with the bottom note within an octave of the centre,
// scored by how far the voices move from the previous chord and stray from the centre.
std::vector<int> voice(const chordspan& chord, const std::vector<int>& previous, int centre) {
  // Intervals above an octave fold into a pitch class here; the stacking below decides which
  // octave they sound in.
  std::vector<int> classes;
  for (const int interval : chord.intervals) classes.push_back((chord.root + interval) % 12);
  std::vector<int> best;
  int bestscore = INT_MAX;
  // Each chord note takes a turn at the bottom, so every inversion is tried.
  for (std::size_t first = 0; first < classes.size(); ++first) {
    // The first bottom key lies from centre - 12 to centre - 1, so each inversion has at least one
    // candidate; a second, an octave up, counts only up to centre + 6. With centre 60 and C at the
    // bottom that is 48 and 60.
    for (int bottom = atorabove(classes[first], centre - 12); bottom <= centre + 6; bottom += 12) {
      std::vector<int> keys{bottom};
      // Starting the search one key above the last note keeps the keys strictly rising, with each
      // voice as close as it can be to the one below.
      for (std::size_t i = 1; i < classes.size(); ++i)
        keys.push_back(atorabove(classes[(first + i) % classes.size()], keys.back() + 1));
      const int mean = std::accumulate(keys.begin(), keys.end(), 0) / static_cast<int>(keys.size());
      // Distance from the centre counts double, so the voices cannot drift away from it over a
      // long chart just to save small moves.
      int score = 2 * std::abs(mean - centre);
      // Voices are paired from the bottom up, which needs equal counts. For the first chord, or
      // between a triad and a four-note chord, only the distance from the centre decides.
      if (previous.size() == keys.size())
        for (std::size_t i = 0; i < keys.size(); ++i) score += std::abs(keys[i] - previous[i]);
      // A strict comparison keeps the earliest candidate on a tie, so the same chart gives the
      // same voicing each time.
      if (score < bestscore) {
        bestscore = score;
        best = keys;
      }
    }
  }
  return best;
}

bool holds(const chordspan& chord, int key) {
  for (const int interval : chord.intervals)
    if ((chord.root + interval) % 12 == key % 12) return true;
  return false;
}

// A semitone off a chord note rubs against it.
bool rubs(const chordspan& chord, int key) {
  for (const int interval : chord.intervals) {
    // The remainder is taken round the octave, so 1 and 11 are a semitone above and below whatever
    // octave the key is in.
    const int apart = ((chord.root + interval - key) % 12 + 12) % 12;
    if (apart == 1 || apart == 11) return true;
  }
  return false;
}

// The note on the fourth beat that leads into the next root: its leading tone
// when the chord holds it (A7 to Dm: C#), else the C major scale note below it
// when that does not rub against the chord, else the chord's own fifth.
int approach(const chordspan& chord, int fifth, int nextroot) {
  // From F to another F with lowest key 33, the next root is 41. E (40) is not in the chord and
  // rubs against F, so the fifth is played. From F to Em the next root is 40: D# is not held, the
  // scale note below is D (38), and it rubs against nothing, so D leads.
  if (holds(chord, nextroot - 1)) return nextroot - 1;
  static constexpr std::array<bool, 12> inscale{true,  false, true,  false, true,  true,
                                                false, true,  false, true,  false, true};
  int below = nextroot - 1;
  while (!inscale[static_cast<std::size_t>(below % 12)]) --below;
  if (holds(chord, below) || !rubs(chord, below)) return below;
  return fifth;
}

}  // namespace

std::vector<chordspan> readchart(std::string_view chart, int beatsperbar) {
  std::vector<chordspan> spans;
  std::size_t from = 0;
  // The comparison includes the end of the text, so an empty chart or one ending in "|" yields a
  // last bar without chords and is refused.
  while (from <= chart.size()) {
    const auto bar = std::min(chart.find('|', from), chart.size());
    std::vector<std::string_view> names;
    const std::string_view text = chart.substr(from, bar - from);
    for (std::size_t at = 0; at < text.size();) {
      const auto begin = text.find_first_not_of(" \t\n", at);
      if (begin == std::string_view::npos) break;
      const auto end = std::min(text.find_first_of(" \t\n", begin), text.size());
      names.push_back(text.substr(begin, end - begin));
      at = end;
    }
    // The empty test must come first, since it guards the remainder against a division by zero.
    // Three chords in a bar of four beats are refused.
    if (names.empty() || beatsperbar % static_cast<int>(names.size()) != 0)
      throw std::invalid_argument("a bar of the chart must share its beats evenly: " + std::string(text));
    for (const auto name : names) {
      chordspan chord = readchord(name);
      chord.beats = beatsperbar / static_cast<int>(names.size());
      spans.push_back(std::move(chord));
    }
    from = bar + 1;
  }
  return spans;
}

std::string bassline(const std::vector<chordspan>& chart, int lowest) {
  std::string out;
  int beat = 0;
  for (std::size_t i = 0; i < chart.size(); ++i) {
    const chordspan& chord = chart[i];
    // The index wraps, so a looped tune leads from its last bar back into its first.
    const chordspan& next = chart[(i + 1) % chart.size()];
    const int root = atorabove(chord.root, lowest);
    // With lowest key 33, a root of 36 takes the fifth at 43, but a root of 41 would reach 48,
    // past the limit of 47, and takes 36 instead.
    const int fifth = root + 7 <= lowest + 14 ? root + 7 : root - 5;  // the fifth below a high root
    if (chord.beats == 4) {
      // The floor is one key higher than for the root itself, so a next root on the lowest key is
      // approached from an octave up and the semitone below it does not fall under the lowest key.
      const int lead = approach(chord, fifth, atorabove(next.root, lowest + 1));
      out +=
          notename(root) + ":3/2 " + notename(root + 12) + ":1/2 " + notename(fifth) + ":1 " + notename(lead) + ":1 ";
    } else if (chord.beats == 2) {
      out += notename(root) + ":1 " + notename(fifth) + ":1 ";
    } else {
      // Any other length, such as the single beats of four chords in a bar, holds the root alone.
      out += notename(root) + ":" + std::to_string(chord.beats) + " ";
    }
    beat += chord.beats;
    if (beat % 4 == 0) out += "| ";
  }
  return out;
}

std::string comping(const std::vector<chordspan>& chart, std::string_view rhythm, int centre) {
  std::vector<int> hits;  // hit starts within a bar, in ticks
  int bar = 0;
  for (std::size_t at = 0; at < rhythm.size();) {
    const auto begin = rhythm.find_first_not_of(' ', at);
    if (begin == std::string_view::npos) break;
    const auto end = std::min(rhythm.find(' ', begin), rhythm.size());
    // The start is stored before the length is added, so the first hit is at 0: "3/2 3/2 1" gives
    // 0, 720 and 1440.
    hits.push_back(bar);
    bar += lengthinticks(rhythm.substr(begin, end - begin));
    at = end;
  }
  const int barlength = 4 * ticksperbeat;
  if (bar != barlength) throw std::invalid_argument("a comping rhythm must fill one bar of four beats");

  // Every hit and every chord change starts a new chord; each lasts until the next start.
  std::vector<std::pair<int, const chordspan*>> starts;
  int total = 0;
  for (const chordspan& chord : chart) {
    // The pointers refer to the caller's chart, which outlives this list.
    starts.push_back({total, &chord});
    total += chord.beats * ticksperbeat;
  }
  std::vector<int> points;
  for (int barstart = 0; barstart < total; barstart += barlength)
    for (const int hit : hits) points.push_back(barstart + hit);
  for (const auto& [tick, chord] : starts) points.push_back(tick);
  // The end of the chart closes the last stroke; the loop below reads points in pairs and starts
  // no chord there.
  points.push_back(total);
  std::sort(points.begin(), points.end());
  // A hit that falls on a chord change would otherwise give a stroke of no length. With hits at 0,
  // 720 and 1440 and a change at 960, the strokes last 720, 240, 480 and 480 ticks.
  points.erase(std::unique(points.begin(), points.end()), points.end());

  std::string out;
  std::vector<int> previous;
  std::size_t current = 0;
  // Both lists rise in time, so the current chord only ever moves forward. A change on the very
  // tick of a stroke already counts for that stroke.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    while (current + 1 < starts.size() && starts[current + 1].first <= points[i]) ++current;
    const std::vector<int> keys = voice(*starts[current].second, previous, centre);
    out += chordtoken(keys, points[i + 1] - points[i]) + " ";
    previous = keys;
    if (points[i + 1] % barlength == 0) out += "| ";
  }
  return out;
}

std::string sustained(const std::vector<chordspan>& chart, int centre) {
  std::string out;
  std::vector<int> previous;
  int beat = 0;
  for (const chordspan& chord : chart) {
    const std::vector<int> keys = voice(chord, previous, centre);
    out += chordtoken(keys, chord.beats * ticksperbeat) + " ";
    previous = keys;
    beat += chord.beats;
    if (beat % 4 == 0) out += "| ";
  }
  return out;
}

std::string restbars(int bars, int beatsperbar) {
  std::string out;
  for (int i = 0; i < bars; ++i) out += "r:" + std::to_string(beatsperbar) + " | ";
  return out;
}

std::string times(int count, std::string_view notes) {
  std::string out;
  // The added space keeps the last token of one copy apart from the first of the next; the reader
  // skips surplus blanks.
  for (int i = 0; i < count; ++i) (out += notes) += " ";
  return out;
}

}  // namespace cashvale::tunewriter
