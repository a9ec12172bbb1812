// The tune player: carrying on, switching, playing once, loading in the background and staying silent.
#include "sound/tuneplayer.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "soundtesting.h"

namespace cashvale::sound {
namespace {

using namespace testkit;

constexpr int creditstick = samplerate * 16 / 1000;  // the credits roll asks every 16 ms

// Ticks of the main tune (138 a minute) and the victory tune (108) in a tenth of a second, well above.
constexpr int tickswithinatenth = 120;

class OfflinePlayer : public testing::Test {
 protected:
  tuneplayer player{offlineconfig()};
};

TEST_F(OfflinePlayer, AskingAgainForThePlayingTuneCarriesOn) {
  player.playmain();
  renderseconds(player, 1.0);
  const playback before = player.nowplaying();
  ASSERT_EQ(before.playing, tune::main);
  ASSERT_GT(before.tick, 0);

  player.playmain();
  renderseconds(player, 0.1);
  const playback after = player.nowplaying();
  EXPECT_EQ(after.playing, tune::main);
  EXPECT_GT(after.tick, before.tick);
}

TEST_F(OfflinePlayer, AskingAtEveryCreditsTickLetsTheVictoryTuneRunOn) {
  player.playvictory();
  int lasttick = -1;
  renderframes(player, 3 * samplerate, creditstick, [&] {
    const playback now = player.nowplaying();
    EXPECT_EQ(now.playing, tune::victory);
    EXPECT_GT(now.tick, lasttick);
    lasttick = now.tick;
    player.playvictory();
  });
  EXPECT_GT(lasttick, 2 * 480);  // more than two beats in three seconds
}

TEST_F(OfflinePlayer, AskingForTheOtherTuneStartsItFromTheBeginning) {
  player.playmain();
  renderseconds(player, 2.0);
  ASSERT_GT(player.nowplaying().tick, 1000);

  player.playvictory();
  renderseconds(player, 0.05);
  EXPECT_EQ(player.nowplaying().playing, tune::victory);
  EXPECT_LT(player.nowplaying().tick, tickswithinatenth);

  renderseconds(player, 1.0);
  player.playmain();
  renderseconds(player, 0.05);
  EXPECT_EQ(player.nowplaying().playing, tune::main);
  EXPECT_LT(player.nowplaying().tick, tickswithinatenth);  // not where it was stopped
}

struct oncecase {
  const char* name;
  tune which;
  double within;  // seconds the tune surely ends in
};

void PrintTo(const oncecase& c, std::ostream* out) { *out << c.name; }

class EachTune : public testing::TestWithParam<oncecase> {
 protected:
  void ask() { GetParam().which == tune::main ? player.playmain() : player.playvictory(); }
  tuneplayer player{offlineconfig()};
};

// Played once, the tune ends and stays silent, never coming round by itself; the
// next request starts it again from its first tick.
TEST_P(EachTune, PlaysOnceThenARequestAfterItsEndStartsItAgain) {
  ask();
  int highest = 0;
  bool cameround = false;
  renderframes(player, static_cast<long long>(GetParam().within * samplerate), 4096, [&] {
    const playback now = player.nowplaying();
    if (now.playing == GetParam().which && now.tick < highest) cameround = true;
    highest = std::max(highest, now.tick);
  });
  EXPECT_FALSE(cameround);
  ASSERT_EQ(player.nowplaying().playing, tune::none);
  EXPECT_GT(highest, 8 * 480);
  EXPECT_LT(renderseconds(player, 1.0).peak, 0.001f);
  EXPECT_EQ(player.nowplaying().playing, tune::none);

  ask();
  renderseconds(player, 0.05);
  EXPECT_EQ(player.nowplaying().playing, GetParam().which);
  EXPECT_LT(player.nowplaying().tick, tickswithinatenth);
  EXPECT_GT(renderseconds(player, 1.0).peak, 0.001f);
}

// Asked again and again while it plays, as by the credits roll at every tick, the
// tune runs on to its end and no further.
TEST_P(EachTune, RequestsWhileItPlaysNeitherRestartNorProlongIt) {
  ask();
  int lasttick = -1;
  bool steady = true;
  long long playedframes = 0;
  renderframes(player, static_cast<long long>(GetParam().within * samplerate), creditstick, [&] {
    const playback now = player.nowplaying();
    if (now.playing == GetParam().which) {
      steady = steady && now.tick > lasttick;
      lasttick = now.tick;
      playedframes += creditstick;
      ask();
    }
  });
  EXPECT_TRUE(steady);
  EXPECT_EQ(player.nowplaying().playing, tune::none);
  EXPECT_LT(playedframes, static_cast<long long>(GetParam().within * samplerate));
}

INSTANTIATE_TEST_SUITE_P(Tunes, EachTune,
                         testing::Values(oncecase{"Main", tune::main, 90}, oncecase{"Victory", tune::victory, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TunePlayerLoading, RequestsMadeWhileTheSoundFontLoadsAreKeptAndTheLastWins) {
  // A SoundFont path that is a pipe holds the loader up until the test writes to it.
  char folder[] = "/tmp/cashvale-sound-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::filesystem::path pipe = std::filesystem::path(folder) / "slow.sf2";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

  playerconfig config = offlineconfig();
  config.soundfonts = {pipe, soundfont};
  tuneplayer player(config);
  player.playmain();
  player.playvictory();
  player.playmain();
  player.playvictory();
  EXPECT_FALSE(player.ready());
  EXPECT_EQ(player.requested(), tune::victory);

  int writer = -1;
  for (int tries = 0; writer < 0 && tries < 1000; ++tries) {
    writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);  // fails until the loader has opened it
    if (writer < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_GE(writer, 0);
  EXPECT_GT(write(writer, "not a SoundFont", 15), 0);
  close(writer);

  player.waituntilready();
  EXPECT_TRUE(player.ready());
  renderseconds(player, 0.05);
  EXPECT_EQ(player.nowplaying().playing, tune::victory);
  EXPECT_LT(player.nowplaying().tick, tickswithinatenth);
  std::filesystem::remove_all(folder);
}

TEST(TunePlayerLoading, DestroyingAPlayerThatIsStillLoadingIsSafe) {
  for (int i = 0; i < 10; ++i) {
    tuneplayer player(offlineconfig());
    player.playmain();
    EXPECT_EQ(player.requested(), tune::main);
  }
  // The loaders left behind finish alone; a player made after them plays as ever.
  tuneplayer after(offlineconfig());
  after.playvictory();
  renderseconds(after, 0.05);
  EXPECT_TRUE(after.ready());
  EXPECT_EQ(after.nowplaying().playing, tune::victory);
  EXPECT_GT(after.nowplaying().tick, 0);
}

// A sound server that takes the connection and never says a word: the audio
// driver's start-up then waits on it for half a minute. A player destroyed
// meanwhile, and the program ending after it, must not wait with it.
TEST(TunePlayerLoading, AProgramEndsAtOnceWhileItsPlayerWaitsOnASoundServerThatNeverAnswers) {
  char folder[] = "/tmp/cashvale-deaf-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string socketpath = std::string(folder) + "/native";
  const int server = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(server, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socketpath.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(server, 8), 0);
  int go[2];
  ASSERT_EQ(pipe(go), 0);

  const pid_t child = fork();
  if (child == 0) {
    setenv("PULSE_SERVER", ("unix:" + socketpath).c_str(), 1);
    playerconfig config = offlineconfig();
    config.offline = false;
    config.drivers = {"pulseaudio"};
    auto* player = new tuneplayer(config);
    player->playmain();
    char byte = 0;
    if (read(go[0], &byte, 1) != 1) _exit(4);
    const bool stuck = !player->ready();
    delete player;
    std::fflush(stderr);
    std::exit(stuck ? 0 : 3);  // as the program ends, its library clean-up included
  }
  ASSERT_GT(child, 0);
  close(go[0]);

  // Wait, a few seconds at most, for the driver to call; take the call and say nothing.
  pollfd calling{server, POLLIN, 0};
  ASSERT_EQ(poll(&calling, 1, 10000), 1);
  const int connection = accept(server, nullptr, nullptr);
  ASSERT_GE(connection, 0);

  const auto asked = std::chrono::steady_clock::now();
  ASSERT_EQ(write(go[1], "x", 1), 1);
  int status = 0;
  pid_t ended = 0;
  // The deaf server would hold a waiting program for far longer than this.
  while ((ended = waitpid(child, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() - asked < std::chrono::seconds(5))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
  if (ended == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  EXPECT_EQ(ended, child) << "still running after " << seconds << " s";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  std::printf("ended %.3f s after the player was let go\n", seconds);
  close(go[1]);
  close(connection);
  close(server);
  std::filesystem::remove_all(folder);
}

// Stderr of a whole player's life, from creation to destruction.
template <typename body>
std::string stderrof(body run) {
  testing::internal::CaptureStderr();
  run();
  return testing::internal::GetCapturedStderr();
}

int linesin(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

struct silentcase {
  const char* name;
  std::vector<std::string> drivers;
};

void PrintTo(const silentcase& c, std::ostream* out) { *out << c.name; }

class WithoutASoundDevice : public testing::TestWithParam<silentcase> {
 protected:
  void SetUp() override {
    // Make sure no real device answers, here or on a desktop.
    setenv("PULSE_SERVER", "unix:/nonexistent/cashvale-test", 1);
    setenv("ALSA_CARD", "cashvalenosuchcard", 1);
  }
};

TEST_P(WithoutASoundDevice, PlayingReturnsAndStaysSilentWithAtMostOneLine) {
  playerconfig config = offlineconfig();
  config.offline = false;
  config.drivers = GetParam().drivers;
  const std::string said = stderrof([&] {
    tuneplayer player(config);
    player.playmain();
    player.playvictory();
    player.waituntilready();
    EXPECT_FALSE(player.audible());
    player.playmain();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(player.nowplaying().playing, tune::none);  // nothing renders, so nothing moves
    EXPECT_EQ(player.requested(), tune::main);
  });
  EXPECT_LE(linesin(said), 1) << said;
  EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
  EXPECT_EQ(said.find("fluidsynth"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Drivers, WithoutASoundDevice,
                         testing::Values(silentcase{"NoDriver", {}}, silentcase{"UnknownDriver", {"nosuchdriver"}},
                                         silentcase{"PulseaudioThenAlsa", {"pulseaudio", "alsa"}},
                                         silentcase{"Alsa", {"alsa"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A real audio driver: ALSA's null device, set up in a private home folder, takes the
// audio as fast as the driver's thread renders it, so the tunes run there far faster
// than real time but through the same path as on a desktop.
class WithTheAlsaNullDevice : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(mkdtemp(home), nullptr);
    std::ofstream(std::filesystem::path(home) / ".asoundrc") << "pcm.!default { type null }\n";
    setenv("HOME", home, 1);
    unsetenv("ALSA_CARD");
  }
  void TearDown() override { std::filesystem::remove_all(home); }

  // Waits, a few seconds at most, until the player reports what the test waits for.
  template <typename condition>
  static bool eventually(condition met) {
    for (int i = 0; i < 500; ++i) {
      if (met()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  char home[32] = "/tmp/cashvale-alsa-XXXXXX";
};

TEST_F(WithTheAlsaNullDevice, TheDriversThreadPlaysSwitchesAndStopsCleanly) {
  playerconfig config = offlineconfig();
  config.offline = false;
  config.drivers = {"alsa"};
  const std::string said = stderrof([&] {
    tuneplayer player(config);
    player.playmain();
    player.waituntilready();
    ASSERT_TRUE(player.audible());
    EXPECT_TRUE(eventually([&] { return player.nowplaying().playing == tune::main && player.nowplaying().tick > 0; }));

    player.playvictory();
    EXPECT_TRUE(eventually([&] { return player.nowplaying().playing == tune::victory; }));
    // Once it has ended, the next request starts it again.
    EXPECT_TRUE(eventually([&] { return player.nowplaying().playing == tune::none; }));
    player.playvictory();
    EXPECT_TRUE(eventually([&] { return player.nowplaying().playing == tune::victory; }));

    player.playmain();
    EXPECT_TRUE(eventually([&] { return player.nowplaying().playing == tune::main; }));
  });  // destroyed while the driver runs
  EXPECT_EQ(said, "");
}

// The SoundFont a case plays with: the system's, none, or a damaged one.
enum class font { system, missing, truncated, randombytes, overlargepresets };

struct brokencase {
  const char* name;
  font soundfont;
  const char* maintune;  // a file in the tune folder, or a text written to a file of its own
  const char* victorytune;
  tune stillplays;  // the tune that can still be heard, if any
};

void PrintTo(const brokencase& c, std::ostream* out) { *out << c.name; }

class WithSomethingMissing : public testing::TestWithParam<brokencase> {};

TEST_P(WithSomethingMissing, TheRestPlaysAndAtMostOneLineIsSaid) {
  char folder[] = "/tmp/cashvale-sound-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const auto place = [&](const char* content, const char* name) {
    const std::filesystem::path real = tunedir / content;
    if (*content && std::filesystem::is_regular_file(real)) return real;
    const std::filesystem::path made = std::filesystem::path(folder) / name;
    if (*content) std::ofstream(made) << content;
    return made;  // an empty content stands for a missing file
  };
  playerconfig config = offlineconfig();
  const std::filesystem::path damaged = std::filesystem::path(folder) / "damaged.sf2";
  if (GetParam().soundfont == font::truncated) {
    // The first 20 KB of the real one: its header promises far more than there is.
    std::ifstream whole(soundfont, std::ios::binary);
    std::vector<char> start(20000);
    whole.read(start.data(), static_cast<std::streamsize>(start.size()));
    std::ofstream(damaged, std::ios::binary).write(start.data(), whole.gcount());
  } else if (GetParam().soundfont == font::randombytes) {
    std::ofstream out(damaged, std::ios::binary);
    std::uint32_t state = 12345;
    for (int i = 0; i < 65536; ++i) out.put(static_cast<char>((state = state * 1664525u + 1013904223u) >> 24));
  } else if (GetParam().soundfont == font::overlargepresets) {
    // Laid out as a SoundFont, with a preset data list of 65 MiB: a hole in the file, which
    // FluidSynth would read whole.
    const std::uint32_t presets = (65u << 20) + 4;
    std::vector<std::uint8_t> head;
    const auto word = [&](std::uint32_t value) {
      for (int i = 0; i < 4; ++i) head.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    const auto id = [&](const char* name) { head.insert(head.end(), name, name + 4); };
    const std::uint32_t total = 12 + 12 + 12 + 8 + presets;
    id("RIFF"), word(total - 8), id("sfbk");
    id("LIST"), word(4), id("INFO");
    id("LIST"), word(4), id("sdta");
    id("LIST"), word(presets), id("pdta");
    std::ofstream(damaged, std::ios::binary).write(reinterpret_cast<const char*>(head.data()), head.size());
    std::filesystem::resize_file(damaged, total);
  }
  if (GetParam().soundfont == font::missing) config.soundfonts = {std::filesystem::path(folder) / "none.sf2"};
  if (GetParam().soundfont == font::truncated || GetParam().soundfont == font::randombytes ||
      GetParam().soundfont == font::overlargepresets)
    config.soundfonts = {damaged};
  config.maintune = place(GetParam().maintune, "main.mid");
  config.victorytune = place(GetParam().victorytune, "victory.mid");

  const std::string said = stderrof([&] {
    tuneplayer player(config);
    for (const tune which : {tune::main, tune::victory}) {
      which == tune::main ? player.playmain() : player.playvictory();
      renderseconds(player, 2.0);  // long enough for the tune before to die away
      const loudness heard = renderseconds(player, 0.5);
      const bool expected = which == GetParam().stillplays;
      EXPECT_EQ(player.nowplaying().playing, expected ? which : tune::none);
      EXPECT_EQ(heard.peak > 0.001f, expected);
    }
  });
  EXPECT_EQ(linesin(said), 1) << said;
  EXPECT_EQ(said.rfind("cashvale: ", 0), 0u) << said;
  if (GetParam().soundfont == font::overlargepresets) {
    EXPECT_NE(said.find("65 MiB of preset data"), std::string::npos) << said;
  }
  std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WithSomethingMissing,
    testing::Values(brokencase{"NoSoundFont", font::missing, "main.mid", "victory.mid", tune::none},
                    brokencase{"TruncatedSoundFont", font::truncated, "main.mid", "victory.mid", tune::none},
                    brokencase{"RandomBytesForASoundFont", font::randombytes, "main.mid", "victory.mid", tune::none},
                    brokencase{"OverlargePresetData", font::overlargepresets, "main.mid", "victory.mid", tune::none},
                    brokencase{"MainTuneMissing", font::system, "", "victory.mid", tune::victory},
                    brokencase{"MainTuneNotMidi", font::system, "MThd but no more", "victory.mid", tune::victory},
                    brokencase{"VictoryTuneNotMidi", font::system, "main.mid", "just words", tune::main},
                    brokencase{"BothTunesMissing", font::system, "", "", tune::none}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cashvale::sound
