// The MIDI writer: variable-length numbers, the file layout, event order and refusals.
#include "midiwriter.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

#include "sound/midicheck.h"

namespace cashvale::tunewriter {
namespace {

using bytes = std::vector<std::uint8_t>;

struct varlencase {
  std::uint32_t value;
  bytes written;
};

class VariableLength : public testing::TestWithParam<varlencase> {};

// Seven bits go into each byte, highest group first, and every byte but the last has its top bit
// set. So 0x80 splits into 1 and 0 and is written 81 00.
TEST_P(VariableLength, UsesSevenBitsAByte) {
  bytes out;
  appendvarlen(out, GetParam().value);
  EXPECT_EQ(out, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Values, VariableLength,
                         testing::Values(varlencase{0, {0x00}}, varlencase{0x40, {0x40}}, varlencase{0x7F, {0x7F}},
                                         varlencase{0x80, {0x81, 0x00}}, varlencase{0x2000, {0xC0, 0x00}},
                                         varlencase{0x3FFF, {0xFF, 0x7F}}, varlencase{0x4000, {0x81, 0x80, 0x00}},
                                         varlencase{0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}}));

TEST(VariableLength, RefusesMoreThanTwentyEightBits) {
  bytes out;
  // This is 2 to the 28th, the first value that would need a fifth byte.
  EXPECT_THROW(appendvarlen(out, 0x10000000), std::invalid_argument);
}

// Builds a song of a melody on channel 0 and drums on channel 9. The default drums fill two bars,
// so a melody has to fill two as well to be accepted.
song twobars(std::string melody, std::string drums = "kick:4 | kick:4 |") {
  song tune;
  tune.title = "test";
  tune.tempi = {{0, 120}};
  tune.parts = {{"Melody", 0, 56, 100, 64, 40, 0, 0, std::move(melody)},
                {"Drums", 9, 0, 100, 64, 40, 0, 0, std::move(drums)}};
  return tune;
}

bool contains(const bytes& file, const bytes& run) {
  return std::search(file.begin(), file.end(), run.begin(), run.end()) != file.end();
}

TEST(MidiWriter, WritesAFormatOneFileWithATempoTrackThatTheCheckAccepts) {
  const bytes file = writemidi(twobars("C4:4 | E4:4 |"));
  // After the tag and the length 6 come format 1, three tracks (tempo, melody, drums) and 0x01E0,
  // which is 480 ticks a beat.
  const bytes header{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 3, 0x01, 0xE0};
  ASSERT_GE(file.size(), header.size());
  EXPECT_TRUE(std::equal(header.begin(), header.end(), file.begin()));
  EXPECT_TRUE(contains(file, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}));  // 500000 microseconds a beat
  const auto summary = sound::checkmidi(file);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->tracks, 3);
  // Two melody notes and two kicks.
  EXPECT_EQ(summary->notes, 4);
}

TEST(MidiWriter, EndsEveryTrackAtTheLastBarLineEvenAfterARest) {
  // The only melody note ends within the first beat, yet the length has to reach the end of bar
  // two.
  const auto summary = sound::checkmidi(writemidi(twobars("C4:1 r:3 | r:4 |")));
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->length, 2 * 1920);
}

TEST(MidiWriter, ReleasesARepeatedKeyBeforeStrikingItAgain) {
  // With a gate of 100 the first C4 lasts until the second begins, so release and strike share
  // tick 480. In the other order the release would cut off the new note.
  const bytes file = writemidi(twobars("g100 C4:1 C4:3 | r:4 |"));
  // At tick 480 (delta 83 60): note-off C4, then with no delay note-on C4.
  EXPECT_TRUE(contains(file, {0x83, 0x60, 0x80, 0x3C, 0x40, 0x00, 0x90, 0x3C}));
}

TEST(MidiWriter, SetsTheInstrumentButNoProgramOnTheDrumChannel) {
  const bytes file = writemidi(twobars("C4:4 | r:4 |"));
  EXPECT_TRUE(contains(file, {0xC0, 56}));
  // 0xC9 would be a program change on channel 9. The byte is counted over the whole file, so it
  // may not turn up in any other role either.
  EXPECT_EQ(std::count(file.begin(), file.end(), std::uint8_t{0xC9}), 0);
}

TEST(MidiWriter, AddsAPartsTransposition) {
  song tune = twobars("C4:4 | r:4 |");
  tune.parts[0].transpose = 12;
  // C4 is key 60, and 60 + 12 = 72.
  EXPECT_TRUE(contains(writemidi(tune), {0x90, 72}));
}

TEST(MidiWriter, RefusesWhatItCannotWrite) {
  song unequal = twobars("C4:4 |");
  song badchannel = twobars("C4:4 | r:4 |");
  badchannel.parts[0].channel = 16;
  song latetempo = twobars("C4:4 | r:4 |");
  latetempo.tempi = {{4, 120}};
  song outofrange = twobars("G9:4 | r:4 |");
  outofrange.parts[0].transpose = 1;
  song badnotes = twobars("C4:3 | r:4 |");
  // In order: parts of unequal length, a channel above 15, a first tempo that comes after the
  // start, G9 (127) pushed to 128, a bar of three beats, and a song with nothing filled in.
  for (const song& tune : {unequal, badchannel, latetempo, outofrange, badnotes, song{}})
    EXPECT_THROW(writemidi(tune), std::invalid_argument);
}

TEST(MidiWriter, NamesThePartAtFault) {
  try {
    writemidi(twobars("C4:4 | r:4 |", "kick:3 | kick:4 |"));
    FAIL() << "no complaint";
  } catch (const std::invalid_argument& fault) {
    // rfind with position 0 can match only at the very start, so this asks whether the message
    // begins with the part's name.
    EXPECT_EQ(std::string(fault.what()).rfind("Drums: ", 0), 0u) << fault.what();
  }
}

}  // namespace
}  // namespace cashvale::tunewriter
