// Accompaniment from a chord chart: reading charts, bass lines that lead into each change, comping.
#include "arranging.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "notation.h"

namespace cashvale::tunewriter {
namespace {

std::vector<int> keysof(const phrase& notes) {
  std::vector<int> keys;
  for (const timednote& note : notes.notes) keys.push_back(note.key);
  return keys;
}

// Both sides are taken modulo 12, so a key counts as a chord note in whichever octave it is
// played.
bool inchord(const chordspan& chord, int key) {
  for (const int interval : chord.intervals)
    if ((chord.root + interval) % 12 == key % 12) return true;
  return false;
}

TEST(Chart, SharesEachBarAmongItsChords) {
  const auto chart = readchart("C | Am | Dm7 G7 | Bb", 4);
  ASSERT_EQ(chart.size(), 5u);
  const int roots[] = {0, 9, 2, 7, 10};
  // A bar's four beats are split evenly, so Dm7 and G7 get two each while a chord alone in its bar
  // keeps all four.
  const int beats[] = {4, 4, 2, 2, 4};
  for (std::size_t i = 0; i < chart.size(); ++i) {
    EXPECT_EQ(chart[i].root, roots[i]);
    EXPECT_EQ(chart[i].beats, beats[i]);
  }
  EXPECT_EQ(chart[2].intervals, (std::vector<int>{0, 3, 7, 10}));
}

TEST(Chart, RefusesUnknownChordsAndBarsThatCannotBeShared) {
  // H and Cmaj9 are unknown chords, three chords do not divide four beats evenly, and the last two
  // charts have a bar or a whole chart without chords.
  for (const char* chart : {"H", "C | Cmaj9", "C C C", "C ||", ""})
    EXPECT_THROW(readchart(chart, 4), std::invalid_argument) << chart;
}

TEST(Bassline, WalksRootOctaveFifthAndLeadsIntoTheNextRoot) {
  // A7 leads into Dm by its own C#; Dm leads round into A by G, the scale note below.
  const phrase line = readnotation(bassline(readchart("A7 | Dm", 4), 33), 4);
  EXPECT_EQ(keysof(line), (std::vector<int>{33, 45, 40, 37, 38, 50, 45, 43}));
  EXPECT_EQ(line.length, 2 * 1920);
}

TEST(Bassline, TakesTheFifthBelowAHighRootAndPlaysRootAndFifthForHalfBars) {
  // G's fifth is 38, below the root 43, rather than 50 above it, and B (35) then leads up into C.
  // The half bars have room for two notes only: 36 and 43 for C, 41 and the lower fifth 36 for F.
  const phrase line = readnotation(bassline(readchart("G | C F", 4), 33), 4);
  EXPECT_EQ(keysof(line), (std::vector<int>{43, 55, 38, 35, 36, 43, 41, 36}));
}

TEST(Comping, StrikesOnTheRhythmAndAgainAtAChangeInsideAStroke) {
  const auto chart = readchart("C G7 | F", 4);
  const phrase comp = readnotation(comping(chart, "3/2 3/2 1", 60), 4);
  std::vector<int> starts;
  // A chord gives several notes with the same start, so only a start that differs from the last
  // one kept is added.
  for (const timednote& note : comp.notes)
    if (starts.empty() || starts.back() != note.start) starts.push_back(note.start);
  // The rhythm strikes at 0, 720 and 1440 in each bar of 1920 ticks. G7 arrives at 960, inside the
  // second stroke, and is struck there as an extra.
  EXPECT_EQ(starts, (std::vector<int>{0, 720, 960, 1440, 1920, 2640, 3360}));
}

TEST(Comping, VoicesEveryChordNearTheCentreAndMovesLittle) {
  const auto chart = readchart("C | F | Dm | G | C | Am | F | G", 4);
  const phrase comp = readnotation(comping(chart, "4", 60), 4);
  ASSERT_EQ(comp.notes.size(), 3 * chart.size());
  for (std::size_t i = 0; i < comp.notes.size(); ++i) {
    const timednote& note = comp.notes[i];
    EXPECT_TRUE(inchord(chart[i / 3], note.key)) << "chord " << i / 3 << " key " << note.key;
    EXPECT_NEAR(note.key, 60, 12);
    // Three notes a chord make note i - 3 the same voice in the chord before, and it may move by
    // four semitones at most.
    if (i >= 3) {
      EXPECT_LE(std::abs(note.key - comp.notes[i - 3].key), 4) << "chord " << i / 3;
    }
  }
}

TEST(Sustained, HoldsEachChordForItsBeats) {
  // The g100 in front makes notes last their full length, so the ticks below are whole beats.
  const phrase held = readnotation("g100 " + sustained(readchart("C | Dm7 G7", 4), 67), 4);
  ASSERT_EQ(held.notes.size(), 3u + 4u + 4u);
  EXPECT_EQ(held.notes[0].length, 1920);
  EXPECT_EQ(held.notes[3].length, 960);
  // Notes 0 to 2 are C, 3 to 6 Dm7 and 7 to 10 G7, which starts after one bar and two beats: 1920
  // + 960.
  EXPECT_EQ(held.notes[7].start, 2880);
}

}  // namespace
}  // namespace cashvale::tunewriter
