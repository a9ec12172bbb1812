// The tune file check: well-formed files pass with the right summary, every kind of damage is refused.
#include "sound/midicheck.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace cashvale::sound {
namespace {

using bytes = std::vector<std::uint8_t>;

// The left side is taken by value, so joining onto a shared constant such as note leaves the
// constant unchanged.
bytes operator+(bytes a, const bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Highest byte first, as MIDI files store numbers: big(480, 2) shifts by 8 and then by 0, giving
// 0x01 0xE0.
bytes big(std::uint32_t value, int count) {
  bytes out;
  for (int shift = 8 * (count - 1); shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
  return out;
}

// Only the stored length follows the last argument; the body stays six bytes. A test that claims
// seven has to add the extra byte itself.
bytes header(int format, int tracks, int division, std::uint32_t length = 6) {
  return bytes{'M', 'T', 'h', 'd'} + big(length, 4) + big(format, 2) + big(tracks, 2) + big(division, 2);
}

// The id must have at least four characters, because exactly four are copied. The length written
// is the real size of the body, so a wrong length has to be made by changing the bytes afterwards.
bytes chunk(const char* id, const bytes& body) { return bytes(id, id + 4) + big(body.size(), 4) + body; }
bytes track(const bytes& body) { return chunk("MTrk", body); }

// The wait before the note-off is a variable-length number with seven bits to a byte: 0x83 carries
// 3 and 0x60 is 96, so 3 * 128 + 96 = 480.
const bytes note = {0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x80, 0x3C, 0x40};  // C4 for a beat (480 ticks)
const bytes end = {0x00, 0xFF, 0x2F, 0x00};
// Must stay below note and end: globals in one file are initialised in the order they are defined.
const bytes onenote = header(0, 1, 480) + track(note + end);

TEST(MidiCheck, SummarisesAWellFormedFile) {
  const auto summary = checkmidi(onenote);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->format, 0);
  EXPECT_EQ(summary->tracks, 1);
  EXPECT_EQ(summary->division, 480);
  EXPECT_EQ(summary->length, 480);
  EXPECT_EQ(summary->notes, 1);
}

TEST(MidiCheck, TakesTheLongestTrackAndCountsNotesInAllOfThem) {
  // 0x87 0x40 is 7 * 128 + 64 = 960. This track has no notes, yet it must still set the length,
  // being longer than the 480 of the other two.
  const bytes tempo = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x87, 0x40, 0xFF, 0x2F, 0x00};  // ends at 960
  const auto summary = checkmidi(header(1, 3, 96) + track(tempo) + track(note + end) + track(note + end));
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->length, 960);
  EXPECT_EQ(summary->notes, 2);
}

TEST(MidiCheck, ReadsRunningStatusAndSkipsUnknownChunks) {
  // After the wait of 0x60 comes a key with no status byte, so 0x90 carries over. The velocity of
  // 0 makes it a release, which is why one note is counted and not two.
  const bytes running = {0x00, 0x90, 0x3C, 0x64, 0x60, 0x3C, 0x00};  // the second note-on (velocity 0) ends it
  // The header promises one track; the XFIH chunk must be stepped over by its length without
  // counting as that track.
  const auto summary = checkmidi(header(0, 1, 480) + chunk("XFIH", {1, 2, 3}) + track(running + end));
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->notes, 1);
  EXPECT_EQ(summary->length, 0x60);
}

TEST(MidiCheck, GathersEachChannelsNotesAndSeesBankChoices) {
  // The low half of the status byte is the channel, so 0x99 plays on channel 9, counted from zero.
  // The repeated key and velocity collapse into one entry of the set.
  const bytes drums = {0x00, 0x99, 0x24, 0x50, 0x00, 0x99, 0x24, 0x50, 0x60, 0x89, 0x24, 0x40};  // twice the same
  const bytes tune = header(1, 2, 480) + track(note + end) + track(drums + bytes{0x00, 0xC9, 0x05} + end);
  const auto summary = checkmidi(tune);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->sounding[0], (std::set<std::pair<int, int>>{{0x3C, 0x64}}));
  EXPECT_EQ(summary->sounding[9], (std::set<std::pair<int, int>>{{0x24, 0x50}}));
  EXPECT_TRUE(summary->sounding[1].empty());
  EXPECT_EQ(summary->programs, (std::vector<std::pair<int, int>>{{9, 5}}));
  EXPECT_FALSE(summary->choosesbanks);

  // Each of these is enough by itself: controller 0 and controller 32, the two halves of a bank
  // select, and a system exclusive message. The second is on channel 3, so the check cannot be
  // looking at the first channel alone.
  for (const bytes& choice :
       {bytes{0x00, 0xB0, 0x00, 0x01}, bytes{0x00, 0xB3, 0x20, 0x01}, bytes{0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7}}) {
    const auto chosen = checkmidi(header(0, 1, 480) + track(choice + note + end));
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(chosen->choosesbanks);
  }
  // The counterpart: controller 7 is volume, so a controller message as such must not raise the
  // flag.
  const auto volume = checkmidi(header(0, 1, 480) + track(bytes{0x00, 0xB0, 0x07, 0x64} + note + end));
  ASSERT_TRUE(volume);
  EXPECT_FALSE(volume->choosesbanks);
}

struct damage {
  const char* name;
  bytes file;
};

// GoogleTest calls this to show a parameter; without it a failure would dump the bytes of the
// file.
void PrintTo(const damage& d, std::ostream* out) { *out << d.name; }

class DamagedMidiFile : public testing::TestWithParam<damage> {};

TEST_P(DamagedMidiFile, IsRefused) { EXPECT_FALSE(checkmidi(GetParam().file)); }

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedMidiFile,
    testing::Values(
        damage{"Empty", {}}, damage{"HeaderCutShort", bytes(onenote.begin(), onenote.begin() + 10)},
        damage{"NotMThd", bytes{'R', 'I', 'F', 'F'} + bytes(onenote.begin() + 4, onenote.end())},
        damage{"HeaderLengthSeven", header(0, 1, 480, 7) + bytes{0} + track(note + end)},
        damage{"FormatTwo", header(2, 1, 480) + track(note + end)}, damage{"NoTracks", header(1, 0, 480)},
        damage{"FormatZeroWithTwoTracks", header(0, 2, 480) + track(note + end) + track(note + end)},
        damage{"TooManyTracks", header(1, 129, 480) +
                                    [] {
                                      bytes all;
                                      for (int i = 0; i < 129; ++i) all = all + track(note + end);
                                      return all;
                                    }()},
        damage{"DivisionZero", header(0, 1, 0) + track(note + end)},
        damage{"SmpteTime", header(0, 1, 0xE728) + track(note + end)},
        damage{"TrackMissing", header(1, 2, 480) + track(note + end)},
        damage{"TrackCutShort", bytes(onenote.begin(), onenote.end() - 1)},
        damage{"NoEndOfTrack", header(0, 1, 480) + track(note)},
        damage{"BytesAfterEndOfTrack", header(0, 1, 480) + track(note + end + bytes{0x00})},
        damage{"EndOfTrackWithData", header(0, 1, 480) + track(note + bytes{0x00, 0xFF, 0x2F, 0x01, 0x00})},
        damage{"RunningStatusFirst", header(0, 1, 480) + track(bytes{0x00, 0x3C, 0x64} + note + end)},
        damage{"RunningStatusAfterMeta",
               header(0, 1, 480) + track(note + bytes{0x00, 0xFF, 0x01, 0x01, 'x', 0x00, 0x3C, 0x64} + end)},
        damage{"DataByteWithHighBit", header(0, 1, 480) + track(bytes{0x00, 0x90, 0x3C, 0xE4} + note + end)},
        damage{"DeltaTimeOfFiveBytes", header(0, 1, 480) + track(bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x7F} + note + end)},
        damage{"TempoOfTwoBytes", header(0, 1, 480) + track(bytes{0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1} + note + end)},
        damage{"TempoZero", header(0, 1, 480) + track(bytes{0x00, 0xFF, 0x51, 0x03, 0, 0, 0} + note + end)},
        damage{"SysExRunningOver", header(0, 1, 480) + track(note + bytes{0x00, 0xF0, 0x7F, 0x01} + end)},
        damage{"EscapeEvent", header(0, 1, 480) + track(bytes{0x00, 0xF7, 0x01, 0x01} + note + end)},
        damage{"SystemCommon", header(0, 1, 480) + track(bytes{0x00, 0xF1, 0x01} + note + end)},
        damage{"NoSoundingNote",
               header(0, 1, 480) + track(bytes{0x00, 0x90, 0x3C, 0x00, 0x83, 0x60, 0xB0, 7, 100} + end)},
        damage{"NoLength", header(0, 1, 480) + track(bytes{0x00, 0x90, 0x3C, 0x64, 0x00, 0x80, 0x3C, 0x40} + end)},
        damage{"ChunkIdNotText", header(0, 1, 480) + chunk("\x01\x02\x03\x04", {}) + track(note + end)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TuneFile, ReadsAWholeFileAndRefusesWhatCannotBeRead) {
  const std::filesystem::path folder = testing::TempDir();
  const std::filesystem::path file = folder / "cashvale-tunefile.mid";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(onenote.data()), onenote.size());
  EXPECT_EQ(readtunefile(file), onenote);
  EXPECT_FALSE(readtunefile(folder / "cashvale-no-such-tune.mid"));

  const std::filesystem::path huge = folder / "cashvale-huge.mid";
  std::ofstream{huge}.close();
  std::filesystem::resize_file(huge, (4u << 20) + 1);
  EXPECT_FALSE(readtunefile(huge));
  std::filesystem::remove(file);
  std::filesystem::remove(huge);
}

}  // namespace
}  // namespace cashvale::sound
