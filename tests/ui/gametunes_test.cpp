// The game's tune settings: the system SoundFont and the tunes where the game installs them.
#include "ui/gametunes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <vector>

#include "ui/sound/midicheck.h"

namespace cashvale::ui {
namespace {

TEST(GameTunes, NameTheDebianSoundFontsAndTheTunesBesideTheProgram) {
  const sound::playerconfig config = gametuneconfig();
  // Comparing whole vectors fixes the order as well as the paths.
  EXPECT_EQ(config.soundfonts,
            (std::vector<std::filesystem::path>{"/usr/share/sounds/sf2/default-GM.sf2",
                                                "/usr/share/sounds/sf3/default-GM.sf3"}));
  EXPECT_EQ(config.drivers, (std::vector<std::string>{"pulseaudio", "alsa"}));
  EXPECT_FALSE(config.offline);
  for (const auto& [tune, name] : {std::pair{config.maintune, "main.mid"}, std::pair{config.victorytune, "victory.mid"}}) {
    EXPECT_EQ(tune.filename(), name);
    const auto bytes = sound::readtunefile(tune);
    // Has to stop the test on a failed read, because the next line dereferences the result.
    ASSERT_TRUE(bytes) << tune;
    EXPECT_TRUE(sound::checkmidi(*bytes)) << tune;
  }
}

TEST(GameTunes, PlayThroughTheSystemSoundFont) {
  sound::playerconfig config = gametuneconfig();
  // Must be set before the player is built from this configuration. The test then draws the sound
  // itself through render.
  config.offline = true;
  sound::tuneplayer player(config);
  player.playmain();
  std::vector<float> left(4410), right(4410);
  // Five calls of 4410 samples ask for 22050 on each side, enough for the tick to have moved on
  // from 0 while the main tune is still playing.
  for (int i = 0; i < 5; ++i) player.render(left, right);
  EXPECT_EQ(player.nowplaying().playing, sound::tune::main);
  EXPECT_GT(player.nowplaying().tick, 0);
}

TEST(GameTunes, TheSoundModuleLoadsFromBesideTheProgram) {
  EXPECT_TRUE(QFileInfo::exists(soundmodulepath())) << soundmodulepath().toStdString();
  std::unique_ptr<sound::tunes> tunes = loadgametunes();
  // A module that fails to load must end the test here, before the pointer is used.
  ASSERT_TRUE(tunes);
  tunes->playmain();  // returns at once, with a sound device or without
  tunes->playvictory();
}

}  // namespace
}  // namespace cashvale::ui

int main(int argc, char* argv[]) {
  // Has to exist before the tests run and outlive them, so it is made here and not in a test.
  QCoreApplication app(argc, argv);  // datafile() looks beside the executable
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
