// The victory tune against the credits roll it plays under, with the game's own SoundFont and tune.
#include <QCoreApplication>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "devkit/silentmessagesandtunes.h"
#include "sound/tuneplayer.h"
#include "soundloading/soundsetup.h"
#include "ui/credits/credits.h"
#include "ui/credits/creditsroll.h"

namespace cashvale::ui {
namespace {

using soundloading::gameplayerconfig;

// The victory tune is neither cut off nor restarted halfway while the credits roll.
TEST(SoundSetup, TheVictoryTuneLastsAsLongAsTheCreditsRoll) {
  creditsroll roll;
  cashvale::testkit::silentmessagesandtunes out;  // the roll's tick asks for the victory tune, which is heard below
  int ticks = 0;
  for (; roll.ticking && ticks < 100000; ++ticks) tick(roll, out);
  ASSERT_FALSE(roll.ticking);
  const double rollseconds = ticks * creditstickmilliseconds / 1000.0;

  sound::playerconfig config = gameplayerconfig();
  config.offline = true;
  sound::tuneplayer player(config);
  player.playvictory();
  constexpr int samplerate = 44100;  // FluidSynth's default
  std::vector<float> left(441), right(441);
  // Up to the last stretch louder than -60 dBFS: FluidSynth lets the last voices die
  // away far below hearing before it calls the tune done.
  long long frames = 0;
  long long audible = 0;
  do {
    player.render(left, right);
    frames += 441;
    for (std::size_t i = 0; i < left.size(); ++i)
      if (std::abs(left[i]) > 0.001f || std::abs(right[i]) > 0.001f) audible = frames;
  } while (player.nowplaying().playing == sound::tune::victory && frames < 60LL * samplerate);
  const double victoryseconds = double(audible) / samplerate;
  EXPECT_GE(victoryseconds, rollseconds) << "the roll lasts " << rollseconds << " s";
  EXPECT_LT(victoryseconds, 60);
}

}  // namespace
}  // namespace cashvale::ui

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);  // datafile() looks beside the executable
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
