// The two tune files: well formed, of the right length, audible and unclipped through FluidSynth.
#include <gtest/gtest.h>

#include "sound/midicheck.h"
#include "soundtesting.h"

namespace cashvale::sound {
namespace {

using namespace testkit;

struct tunecase {
  const char* file;
  tune which;
  double shortest;  // seconds
  double longest;
};

void PrintTo(const tunecase& c, std::ostream* out) { *out << c.file; }

class GameTune : public testing::TestWithParam<tunecase> {};

TEST_P(GameTune, IsAStandardMidiFileWithSeveralInstruments) {
  const auto bytes = readtunefile(tunedir / GetParam().file);
  ASSERT_TRUE(bytes);
  const auto summary = checkmidi(*bytes);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->format, 1);
  EXPECT_EQ(summary->division, 480);
  EXPECT_GE(summary->tracks, 6);  // the tempo track and at least five instruments
}

// Renders the tune, faster than real time, until it ends or comes round again. Its
// length is up to the last stretch louder than -60 dBFS: FluidSynth lets a finished
// tune's voices die away well below hearing before it calls the tune done.
TEST_P(GameTune, LastsWithinItsBoundsAndIsHeardWithoutClipping) {
  tuneplayer player(offlineconfig());
  GetParam().which == tune::main ? player.playmain() : player.playvictory();
  loudness heard;
  long long frames = 0;
  long long audible = 0;
  int lasttick = -1;
  constexpr int block = 512;
  std::vector<float> left(block), right(block);
  for (; frames < 120LL * samplerate; frames += block) {
    player.render(left, right);
    const playback now = player.nowplaying();
    if (now.playing != GetParam().which || now.tick < lasttick) break;
    lasttick = now.tick;
    if (std::max(peakof(left), peakof(right)) > 0.001f) audible = frames + block;
    heard.add(left);
    heard.add(right);
  }
  const double seconds = double(audible) / samplerate;
  EXPECT_GE(seconds, GetParam().shortest);
  EXPECT_LE(seconds, GetParam().longest);
  EXPECT_GT(heard.rms(), 0.002);
  EXPECT_LT(heard.peak, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Files, GameTune,
                         testing::Values(tunecase{"main.mid", tune::main, 30, 90},
                                         tunecase{"victory.mid", tune::victory, 5, 20}));

TEST(MainTune, IsAWholeNumberOfBarsSoTheLoopLandsOnTheDownbeat) {
  const auto bytes = readtunefile(tunedir / "main.mid");
  ASSERT_TRUE(bytes);
  const auto summary = checkmidi(*bytes);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->length % (4 * summary->division), 0) << summary->length << " ticks";
}

}  // namespace
}  // namespace cashvale::sound
