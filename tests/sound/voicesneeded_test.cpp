// The synth's voices: as many as the tunes ever sound at once, so that no note is cut short to free one.
#include "sound/voicesneeded.h"

#include <gtest/gtest.h>
#include <vector>

#include "sound/tuneplayer.h"
#include "soundtesting.h"

namespace cashvale::sound {
namespace {

using namespace testkit;

// A tune at 120 beats a minute, 1000 ticks a beat: a tick is half a millisecond.
struct note {
  long long on, off;
  int channel = 0, key = 60;
};

midisummary tuneof(const std::vector<note>& notes, std::vector<tempochange> tempi = {}) {
  midisummary tune;
  tune.division = 1000;
  for (const note& n : notes) {
    tune.noteevents.push_back({n.on, n.channel, n.key, 100});
    tune.noteevents.push_back({n.off, n.channel, n.key, 0});
    tune.length = std::max(tune.length, n.off);
  }
  std::stable_sort(tune.noteevents.begin(), tune.noteevents.end(),
                   [](const noteevent& a, const noteevent& b) { return a.tick < b.tick; });
  tune.tempi = std::move(tempi);
  return tune;
}

// Two voices a note on channel 0 and one on channel 1, each ringing half a second after its key is let go.
notevoices twoandone(int channel, int, int) { return {channel == 0 ? 2 : 1, 0.5}; }

struct countcase {
  const char* name;
  std::vector<std::vector<note>> tunes;
  std::vector<tempochange> tempi;
  int voices;
};

void PrintTo(const countcase& c, std::ostream* out) { *out << c.name; }

class VoicesNeeded : public testing::TestWithParam<countcase> {};

TEST_P(VoicesNeeded, CountsTheBusiestMoment) {
  std::vector<midisummary> tunes;
  for (const auto& notes : GetParam().tunes) tunes.push_back(tuneof(notes, GetParam().tempi));
  EXPECT_EQ(voicesneeded(tunes, twoandone, 0.01), GetParam().voices);
}

INSTANTIATE_TEST_SUITE_P(
    Tunes, VoicesNeeded,
    testing::Values(countcase{"OneNote", {{{0, 1000}}}, {}, 2},
                    countcase{"AChordOfThree", {{{0, 1000, 0, 60}, {0, 1000, 0, 64}, {0, 1000, 1, 67}}}, {}, 5},
                    // The first note rings for half a second (1000 ticks) after it is let go.
                    countcase{"ANoteStillRingingWhenTheNextStarts", {{{0, 1000}, {1500, 2500, 0, 62}}}, {}, 4},
                    countcase{"ANoteThatHasRungOut", {{{0, 1000}, {2100, 3000, 0, 62}}}, {}, 2},
                    // Four times the tempo: a tick lasts an eighth of a millisecond, so the first note still rings.
                    countcase{"AFasterTempoShortensTheTicks", {{{0, 1000}, {3000, 4000, 0, 62}}}, {{0, 125000}}, 4},
                    countcase{
                        "ATempoChangeCountsFromItsTick", {{{0, 1000}, {1500, 2000, 0, 62}}}, {{4000, 2000000}}, 4},
                    countcase{"AKeyStruckAgainBeforeItIsLetGo", {{{0, 1000}, {500, 1000}}}, {}, 4},
                    // Cut short, a tune's five voices ring on while the other's first note starts.
                    countcase{"ATuneCutShortRingsOutUnderTheOthersStart",
                              {{{0, 1000, 0, 60}, {0, 1000, 0, 64}, {0, 1000, 1, 67}}, {{0, 1000, 1, 60}}},
                              {},
                              6},
                    // Cut short by the other at its busiest, its six voices ring on under the other's first two.
                    countcase{"ATuneCutShortAtItsBusiest",
                              {{{0, 1000, 1, 60}, {3000, 4000, 0, 60}, {3000, 4000, 0, 62}, {3000, 4000, 0, 64}},
                               {{0, 1000, 1, 60}, {0, 1000, 1, 62}, {3000, 4000, 0, 60}, {3000, 4000, 0, 62}}},
                              {},
                              8}),
    [](const auto& info) { return std::string(info.param.name); });

// Every sample of a render, both channels.
std::vector<float> rendered(tuneplayer& player, double seconds) {
  std::vector<float> all, left(4410), right(4410);
  for (int i = 0; i < int(seconds * 10); ++i) {
    player.render(left, right);
    all.insert(all.end(), left.begin(), left.end());
    all.insert(all.end(), right.begin(), right.end());
  }
  return all;
}

struct playcase {
  const char* name;
  tune first;
  double firstseconds;  // played before the other tune is asked for, if any
  tune then;
  double thenseconds;
};

void PrintTo(const playcase& c, std::ostream* out) { *out << c.name; }

class NoNoteCutShort : public testing::TestWithParam<playcase> {
 protected:
  static void ask(tuneplayer& player, tune which) {
    if (which == tune::main) player.playmain();
    if (which == tune::victory) player.playvictory();
  }
  static std::vector<float> play(tuneplayer& player) {
    ask(player, GetParam().first);
    std::vector<float> heard = rendered(player, GetParam().firstseconds);
    ask(player, GetParam().then);
    const std::vector<float> after = rendered(player, GetParam().thenseconds);
    heard.insert(heard.end(), after.begin(), after.end());
    return heard;
  }
};

// With only the voices the tunes need, every sample is what FluidSynth's own 256 voices
// make of it: had a voice been taken from a note still sounding, that note would stop short.
TEST_P(NoNoteCutShort, TheTunesSoundAsWithFluidSynthsOwnVoices) {
  tuneplayer sized(offlineconfig());
  playerconfig roomy = offlineconfig();
  roomy.voices = 256;
  tuneplayer plenty(roomy);
  sized.waituntilready();
  plenty.waituntilready();
  ASSERT_EQ(plenty.voices(), 256);
  EXPECT_GT(sized.voices(), 0);
  EXPECT_LT(sized.voices(), 256);
  RecordProperty("voices", sized.voices());

  const std::vector<float> fromsized = play(sized), fromplenty = play(plenty);
  ASSERT_EQ(fromsized.size(), fromplenty.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < fromsized.size(); ++i) differing += fromsized[i] != fromplenty[i];
  EXPECT_EQ(differing, 0u) << "with " << sized.voices() << " voices";
  EXPECT_GT(peakof(fromsized), 0.01f);
}

// The main tune sounds the most voices about 42 s in, 135 with TimGM6mb; the victory tune about 16 s in.
INSTANTIATE_TEST_SUITE_P(
    Tunes, NoNoteCutShort,
    testing::Values(playcase{"MainToItsEnd", tune::main, 68, tune::none, 0},
                    playcase{"VictoryToItsEnd", tune::victory, 28, tune::none, 0},
                    playcase{"VictoryCuttingMainShortAtItsBusiest", tune::main, 41.8, tune::victory, 5},
                    playcase{"MainCuttingVictoryShortAtItsBusiest", tune::victory, 15.9, tune::main, 5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cashvale::sound
