// Reports the resident memory the tunes cost: before any player, then with the game's
// player loaded (the SoundFont and both tunes) and after it has played both tunes.
//   tunememory [soundfont]    exits 1 if sound adds more than its budget at any point,
//                             or if playing both tunes grows memory by more than 1 MB
//
// The tunes are rendered offline, exactly as an audio driver would have them rendered,
// so the figures hold on a machine without a sound device too. A second process then
// loads the game's player with its real audio drivers and reports what that adds.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "sound/tuneplayer.h"

namespace {

using namespace cashvale::sound;

constexpr double budget = 20;       // MB that sound may add
constexpr double growthbudget = 1;  // MB that playing both tunes may add to the loaded player

double residentmegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // given in kB
  return 0;
}

playerconfig gameconfig(const std::string& soundfont, bool offline) {
  playerconfig config;
  config.soundfonts = {soundfont};
  config.maintune = std::filesystem::path(CASHVALE_TUNE_DIR) / "main.mid";
  config.victorytune = std::filesystem::path(CASHVALE_TUNE_DIR) / "victory.mid";
  config.offline = offline;
  return config;
}

void renderseconds(tuneplayer& player, int seconds) {
  std::vector<float> left(4410), right(4410);
  for (int i = 0; i < seconds * 10; ++i) player.render(left, right);
}

bool report(const char* what, double megabytes, double off) {
  std::printf("%-44s %7.1f MB  (+%.1f MB)\n", what, megabytes, megabytes - off);
  return megabytes - off <= budget;
}

// The game's own player with its audio drivers, in a process of its own; true if within budget.
bool withdrivers(const std::string& soundfont) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    const double off = residentmegabytes();
    tuneplayer player(gameconfig(soundfont, false));
    player.playmain();
    player.waituntilready();
    std::this_thread::sleep_for(std::chrono::seconds(3));  // let a driver, if any, play a while
    const bool within =
        report(player.audible() ? "with the audio driver, after 3 s of the theme:" : "with no audio device, loaded:",
               residentmegabytes(), off);
    std::fflush(stdout);
    _exit(within ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string soundfont = argc > 1 ? argv[1] : "/usr/share/sounds/sf2/default-GM.sf2";
  std::printf("SoundFont: %s\n", std::filesystem::canonical(soundfont).c_str());
  bool within = withdrivers(soundfont);

  const double off = residentmegabytes();
  report("sound off:", off, off);
  tuneplayer player(gameconfig(soundfont, true));
  player.playmain();
  player.waituntilready();
  const double loaded = residentmegabytes();
  within &= report("player created, SoundFont and tunes loaded:", loaded, off);
  renderseconds(player, 70);
  within &= report("after the whole theme:", residentmegabytes(), off);
  player.playvictory();
  renderseconds(player, 25);
  const double played = residentmegabytes();
  within &= report("after the victory tune too:", played, off);
  std::printf("%-44s %7.1f MB  (at most %.0f MB)\n", "growth from loaded to both tunes played:", played - loaded,
              growthbudget);
  const bool steady = played - loaded <= growthbudget;

  if (!within) std::printf("sound adds more than %.0f MB\n", budget);
  if (!steady) std::printf("playing the tunes grows memory by more than %.0f MB\n", growthbudget);
  return within && steady ? 0 : 1;
}
