// How long the tune player keeps the window waiting: creating it, asking for tunes, and
// (for comparison) loading in the background and rendering offline.
#include <benchmark/benchmark.h>
#include <vector>

#include "sound/tuneplayer.h"

namespace {

using namespace cashvale::sound;

playerconfig config(bool offline) {
  playerconfig made;
  made.soundfonts = {"/usr/share/sounds/sf2/default-GM.sf2"};
  made.maintune = std::filesystem::path(CASHVALE_TUNE_DIR) / "main.mid";
  made.victorytune = std::filesystem::path(CASHVALE_TUNE_DIR) / "victory.mid";
  made.offline = offline;
  return made;
}

// What the window pays at start-up: the constructor and the first request, not the loading.
void CreateAndAskForTheMainTune(benchmark::State& state) {
  for (auto _ : state) {
    auto* player = new tuneplayer(config(true));
    player->playmain();
    state.PauseTiming();
    delete player;  // waits for the loader; not what the window pays
    state.ResumeTiming();
  }
}
BENCHMARK(CreateAndAskForTheMainTune)->Unit(benchmark::kMicrosecond)->Iterations(200);

// What every credits tick and board click pays once the player runs.
void AskAgainForThePlayingTune(benchmark::State& state) {
  tuneplayer player(config(true));
  player.waituntilready();
  player.playvictory();
  for (auto _ : state) player.playvictory();
}
BENCHMARK(AskAgainForThePlayingTune);

// Loading on the background thread, from creation until ready.
void LoadUntilReady(benchmark::State& state) {
  for (auto _ : state) {
    tuneplayer player(config(true));
    player.waituntilready();
  }
}
BENCHMARK(LoadUntilReady)->Unit(benchmark::kMillisecond);

// One second of the theme rendered offline; well below a second means faster than real time.
void RenderOneSecondOfTheTheme(benchmark::State& state) {
  tuneplayer player(config(true));
  player.playmain();
  std::vector<float> left(441), right(441);
  for (auto _ : state)
    for (int i = 0; i < 100; ++i) player.render(left, right);
}
BENCHMARK(RenderOneSecondOfTheTheme)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
