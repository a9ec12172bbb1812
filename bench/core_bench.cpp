// Benchmarks of the rules: a day advance with its board texts, the number conversions, a save and a load.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "devkit/silentmessagesandtunes.h"
#include "market/board.h"
#include "market/clockrandom.h"
#include "market/dayadvance.h"
#include "market/newgame.h"
#include "market/numbers.h"
#include "savegame/readgame.h"
#include "savegame/writegame.h"

namespace {

using cashvale::testkit::silentmessagesandtunes;

// Every iteration advances the same realistic position: opening prices, some
// holdings and drawn sector factors. Restoring it costs a copy of three arrays.
void advance(benchmark::State& run, double daysleft) {
  cashvale::gamestate state;
  silentmessagesandtunes out;
  cashvale::clockrandom random;
  cashvale::newgame(state, out, out);
  state.shares.fill(3);
  cashvale::nextday(state, random, out);  // draws the factors
  const cashvale::gamestate start = state;
  for (auto _ : run) {
    state.prices = start.prices;
    state.lastprices = start.lastprices;
    state.shares = start.shares;
    state.daysleft = daysleft;
    cashvale::nextday(state, random, out);
    benchmark::DoNotOptimize(state.board);
  }
}

void BM_nextday(benchmark::State& run) { advance(run, 57); }
void BM_nextday_tenthday(benchmark::State& run) { advance(run, 60); }
BENCHMARK(BM_nextday);
BENCHMARK(BM_nextday_tenthday);

void BM_readnumber(benchmark::State& run) {
  const char* texts[] = {"42", " -3", "12abc", "&H1F", "1E3", "", "1150"};
  for (auto _ : run)
    for (const char* text : texts) benchmark::DoNotOptimize(cashvale::readnumber(text));
  run.SetItemsProcessed(run.iterations() * 7);
}
BENCHMARK(BM_readnumber);

void BM_plainform(benchmark::State& run) {
  double value = -40;
  for (auto _ : run) {
    benchmark::DoNotOptimize(cashvale::plainform(value));
    value += 1;
  }
}
BENCHMARK(BM_plainform);

void BM_columnform(benchmark::State& run) {
  double value = -40;
  for (auto _ : run) {
    benchmark::DoNotOptimize(cashvale::columnform(value));
    value += 1;
  }
}
BENCHMARK(BM_columnform);

// A save replaces the file safely (a new file, flushed, renamed over the old one);
// a load reads and checks every record before it touches the game.
std::filesystem::path benchfile() {
  return std::filesystem::temp_directory_path() / ("cashvale-bench-" + std::to_string(::getpid()) + ".sve");
}

void BM_writegame(benchmark::State& run) {
  cashvale::gamestate state;
  silentmessagesandtunes out;
  cashvale::newgame(state, out, out);
  state.cash = 12345;
  const auto name = benchfile();
  for (auto _ : run)
    if (!cashvale::writegame(state, name, out)) run.SkipWithError("the save failed");
  std::filesystem::remove(name);
}
BENCHMARK(BM_writegame)->Unit(benchmark::kMicrosecond);

// A save over a file of 1 GB that is a hole but for its last 8 KB: only the
// data of the tail is copied, so this is about a plain save.
void BM_writegame_hugesparse(benchmark::State& run) {
  cashvale::gamestate state;
  silentmessagesandtunes out;
  cashvale::newgame(state, out, out);
  const auto name = benchfile();
  cashvale::writegame(state, name, out);
  const off_t size = off_t(1) << 30;
  const std::string mark(8192, 'x');
  const int fd = ::open(name.c_str(), O_WRONLY);
  if (fd < 0 || ::ftruncate(fd, size) != 0 || ::pwrite(fd, mark.data(), mark.size(), size - off_t(mark.size())) < 0)
    run.SkipWithError("the sparse file cannot be made");
  if (fd >= 0) ::close(fd);
  for (auto _ : run)
    if (!cashvale::writegame(state, name, out)) run.SkipWithError("the save failed");
  std::filesystem::remove(name);
}
BENCHMARK(BM_writegame_hugesparse)->Unit(benchmark::kMillisecond);

void BM_readgame(benchmark::State& run) {
  cashvale::gamestate state;
  silentmessagesandtunes out;
  cashvale::newgame(state, out, out);
  const auto name = benchfile();
  cashvale::writegame(state, name, out);
  for (auto _ : run)
    if (!cashvale::readgame(state, name, out)) run.SkipWithError("the load failed");
  std::filesystem::remove(name);
}
BENCHMARK(BM_readgame)->Unit(benchmark::kMicrosecond);

// The parts of an advance, to see where its time goes.
void BM_reseed(benchmark::State& run) {
  cashvale::clockrandom random;
  for (auto _ : run) {
    random.reseed();
    benchmark::DoNotOptimize(random.draw());
  }
}
BENCHMARK(BM_reseed);

void BM_showboard(benchmark::State& run) {
  cashvale::gamestate state;
  silentmessagesandtunes out;
  cashvale::newgame(state, out, out);
  for (auto _ : run) {
    cashvale::showboard(state, true);
    benchmark::DoNotOptimize(state.board);
  }
}
BENCHMARK(BM_showboard);

}  // namespace

BENCHMARK_MAIN();
