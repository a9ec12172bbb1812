// The game's tune settings: the system SoundFont and the tunes where the game installs them.
#include "soundloading/soundsetup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <elf.h>
#include <gtest/gtest.h>
#include <vector>

#include "sound/midicheck.h"

namespace cashvale::soundloading {
namespace {

// Holds the game's real tune setup against what is on disk: the configuration names installed
// SoundFonts and tune files, an offline player renders from it, and the sound module loads from
// its own path. The last test writes damaged copies of that module into a temporary folder and
// expects the loader to turn each one down. The tests need the tunes, a system SoundFont and the
// built module in place, and the application object made in main.
TEST(SoundSetup, NameTheDebianSoundFontsAndTheTunesBesideTheProgram) {
  const sound::playerconfig config = gameplayerconfig();
  EXPECT_EQ(config.soundfonts, (std::vector<std::filesystem::path>{"/usr/share/sounds/sf2/default-GM.sf2",
                                                                   "/usr/share/sounds/sf3/default-GM.sf3"}));
  EXPECT_EQ(config.drivers, (std::vector<std::string>{"pulseaudio", "alsa"}));
  EXPECT_FALSE(config.offline);
  for (const auto& [tune, name] :
       {std::pair{config.maintune, "main.mid"}, std::pair{config.victorytune, "victory.mid"}}) {
    EXPECT_EQ(tune.filename(), name);
    const auto bytes = sound::readtunefile(tune);
    ASSERT_TRUE(bytes) << tune;
    EXPECT_TRUE(sound::checkmidi(*bytes)) << tune;
  }
}

TEST(SoundSetup, PlayThroughTheSystemSoundFont) {
  sound::playerconfig config = gameplayerconfig();
  // Offline, the test pulls the samples itself through render.
  config.offline = true;
  sound::tuneplayer player(config);
  player.playmain();
  std::vector<float> left(4410), right(4410);
  for (int i = 0; i < 5; ++i) player.render(left, right);
  EXPECT_EQ(player.nowplaying().playing, sound::tune::main);
  // A tick above zero shows that rendering moved the tune on, not just that it was chosen.
  EXPECT_GT(player.nowplaying().tick, 0);
}

TEST(SoundSetup, TheSoundModuleLoadsFromBesideTheProgram) {
  EXPECT_TRUE(QFileInfo::exists(soundmodulepath())) << soundmodulepath().toStdString();
  std::unique_ptr<cashvale::tunes> tunes = loadtuneplayer();
  EXPECT_TRUE(tunes);
}

// A module cut short maps without complaint and crashes at the first touch of a
// missing page, and one of the right length with a zeroed tail crashes in the
// loader; damaged ones are refused with the one line, and the game is silent.
TEST(SoundSetup, ADamagedSoundModuleIsRefusedBeforeItIsLoaded) {
  QFile real(soundmodulepath());
  ASSERT_TRUE(real.open(QIODevice::ReadOnly));
  const QByteArray whole = real.readAll();
  ASSERT_GT(whole.size(), 45000);
  EXPECT_TRUE(wholemodule(soundmodulepath()));
  EXPECT_TRUE(builtmodule(soundmodulepath()));

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  struct damage {
    const char* name;
    QByteArray bytes;
    bool lookswhole;  // its headers name nothing past its end
  };
  QByteArray nosections = whole;
  reinterpret_cast<Elf64_Ehdr*>(nosections.data())->e_shoff = quint64(whole.size());  // table past the end
  const auto zeroedfrom = [&](qsizetype at) { return whole.left(at) + QByteArray(whole.size() - at, '\0'); };
  QByteArray flipped = whole;
  flipped[whole.size() / 2] = char(~flipped[whole.size() / 2]);
  QFile other(QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/libz.so.1");
  ASSERT_TRUE(other.open(QIODevice::ReadOnly)) << other.fileName().toStdString();
  for (const damage& c :
       {damage{"first 20 KB", whole.left(20480), false}, damage{"all but the last byte", whole.chopped(1), false},
        damage{"section table past the end", nosections, false}, damage{"empty", QByteArray(), false},
        damage{"not ELF", QByteArray("just some words, not a library"), false},
        damage{"zeroed from 4096", zeroedfrom(4096), true}, damage{"zeroed from 20000", zeroedfrom(20000), true},
        damage{"zeroed from 30000", zeroedfrom(30000), true}, damage{"zeroed from 45000", zeroedfrom(45000), true},
        damage{"one byte flipped", flipped, true}, damage{"another library", other.readAll(), true}}) {
    const QString path = folder.filePath(QStringLiteral("libcashvale_sound.so"));
    QFile copy(path);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
    copy.write(c.bytes);
    copy.close();
    EXPECT_EQ(wholemodule(path), c.lookswhole) << c.name;
    EXPECT_FALSE(builtmodule(path)) << c.name;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(loadtuneplayer(path)) << c.name;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "cashvale: the sound module cannot be loaded, so the game is silent\n")
        << c.name;
    QFile::remove(path);
  }
}

}  // namespace
}  // namespace cashvale::soundloading

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);  // datafile() looks beside the executable
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
