// The tune notation: note names, lengths, chords, ties, velocities, gates and bar checks.
#include "notation.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace cashvale::tunewriter {
namespace {

struct keycase {
  const char* name;
  int key;
};

class KeyNumber : public testing::TestWithParam<keycase> {};

TEST_P(KeyNumber, NamesTheRightKey) { EXPECT_EQ(keynumber(GetParam().name), GetParam().key) << GetParam().name; }

INSTANTIATE_TEST_SUITE_P(Names, KeyNumber,
                         testing::Values(keycase{"C4", 60}, keycase{"C#4", 61}, keycase{"Db4", 61}, keycase{"Bb3", 58},
                                         keycase{"B#3", 60}, keycase{"A0", 21}, keycase{"C-1", 0}, keycase{"G9", 127},
                                         keycase{"kick", 36}, keycase{"snare", 38}, keycase{"hat", 42},
                                         keycase{"crash", 49}, keycase{"n42", 42}));

TEST(KeyNumber, RefusesWhatIsNoKey) {
  // G#9 and n128 would both be key 128, one past the highest. Letters must be capitals, and a note
  // name needs its octave.
  for (const char* name : {"H4", "C", "Cx4", "c4", "G#9", "n128", "drum", ""})
    EXPECT_THROW(keynumber(name), std::invalid_argument) << name;
}

struct lengthcase {
  const char* beats;
  int ticks;
};

class Length : public testing::TestWithParam<lengthcase> {};

TEST_P(Length, IsAWholeNumberOfTicks) { EXPECT_EQ(lengthinticks(GetParam().beats), GetParam().ticks); }

INSTANTIATE_TEST_SUITE_P(Beats, Length,
                         testing::Values(lengthcase{"1", 480}, lengthcase{".5", 240}, lengthcase{"1.5", 720},
                                         lengthcase{"0.25", 120}, lengthcase{"1/3", 160}, lengthcase{"2/3", 320},
                                         lengthcase{"3/2", 720}, lengthcase{"4", 1920}));

TEST(Length, RefusesWhatIsNoLengthOrNoWholeNumberOfTicks) {
  // A seventh of 480 is no whole number, and neither is 480 times 1.0000001. 65 does come to whole
  // ticks but is refused as too long.
  for (const char* beats : {"0", "1/7", "abc", "1/0", "", ".", "-1", "1.0000001", "65"})
    EXPECT_THROW(lengthinticks(beats), std::invalid_argument) << beats;
}

TEST(Notation, PlacesNotesOneAfterAnotherAndHoldsThemForTheGate) {
  // The rest sounds nothing but moves the time on by a beat, so G4 starts at 960.
  const phrase read = readnotation("C4:1 r:1 G4:2 |", 4);
  ASSERT_EQ(read.notes.size(), 2u);
  EXPECT_EQ(read.length, 1920);
  EXPECT_EQ(read.notes[0].start, 0);
  EXPECT_EQ(read.notes[0].length, 432);  // 90 percent of a beat
  EXPECT_EQ(read.notes[1].start, 960);
  EXPECT_EQ(read.notes[1].key, 67);
}

TEST(Notation, StrikesAChordsKeysTogether) {
  const phrase read = readnotation("C4+E4+G4:4 |", 4);
  ASSERT_EQ(read.notes.size(), 3u);
  for (const timednote& note : read.notes) {
    EXPECT_EQ(note.start, 0);
    // The gate of 90 percent holds for chords too: 1728 of 1920 ticks.
    EXPECT_EQ(note.length, 1728);
  }
}

TEST(Notation, JoinsTiedNotesAcrossTheBarLine) {
  const phrase read = readnotation("C5:2 C5:2~ | C5:4 |", 4);
  // Three notes are written but two come out, since the tie folds the last C5 into the one before
  // it instead of striking again.
  ASSERT_EQ(read.notes.size(), 2u);
  EXPECT_EQ(read.notes[1].start, 960);
  EXPECT_EQ(read.notes[1].length, 960 + 1728);  // held through, released by the last part's gate
}

TEST(Notation, AppliesVelocityAndGateToTheNotesThatFollow) {
  // v and g stay in force until changed, while @110 counts for its own note only, so the third
  // note is back at velocity 70.
  const phrase read = readnotation("v70 g50 C4:1 C4:1@110 g100 C4:2 |", 4);
  ASSERT_EQ(read.notes.size(), 3u);
  EXPECT_EQ(read.notes[0].velocity, 70);
  EXPECT_EQ(read.notes[1].velocity, 110);
  EXPECT_EQ(read.notes[2].velocity, 70);
  EXPECT_EQ(read.notes[0].length, 240);
  EXPECT_EQ(read.notes[2].length, 960);
}

TEST(Notation, RefusesBarsOfTheWrongLengthAndBrokenTokens) {
  // The first row has bars too short, too long or not closed by a bar line, then ties that lead to
  // another key, a rest or nothing, and a tied rest. The second has an unknown key, a missing
  // length, values out of range and a chord with an empty key.
  for (const char* text : {"C4:3 |", "C4:5 |", "C4:4", "C4:2~ D4:2 |", "C4:2~ r:2 |", "C4:4~ |", "r:2~ r:2 |",
                           "X4:1 r:3 |", "C4 r:4 |", "v0 C4:4 |", "g101 C4:4 |", "C4:1@200 r:3 |", "C4+:4 |"})
    EXPECT_THROW(readnotation(text, 4), std::invalid_argument) << text;
}

TEST(Notation, NamesTheBarThatIsWrong) {
  try {
    // Two good bars come first, so the number in the message must be counted, and counted from 1.
    readnotation("C4:4 | C4:4 | C4:3 |", 4);
    FAIL() << "no complaint";
  } catch (const std::invalid_argument& fault) {
    EXPECT_NE(std::string(fault.what()).find("bar 3"), std::string::npos) << fault.what();
  }
}

}  // namespace
}  // namespace cashvale::tunewriter
