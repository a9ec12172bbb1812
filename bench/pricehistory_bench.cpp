// The price history's cost per advance, and the price history window's opening and redrawing against 5 ms each.
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

#include "devkit/paintcounter.h"
#include "devkit/silentmessagesandtunes.h"
#include "market/clockrandom.h"
#include "market/dayadvance.h"
#include "market/newgame.h"
#include "ui/history/pricechart.h"
#include "ui/history/pricehistorywindow.h"

namespace {

using cashvale::testkit::paintcounter;
using cashvale::testkit::silentmessagesandtunes;

// A game with this many days in its price history; the day count stays far from a period's end.
struct playedgame {
  explicit playedgame(int days) {
    cashvale::newgame(state, out, out);
    state.shares[4] = 30;
    state.daysleft = 1e9;
    for (int day = 1; day < days; ++day) cashvale::nextday(state, random, out);
  }
  cashvale::gamestate state;
  silentmessagesandtunes out;
  cashvale::clockrandom random;
};

void BM_historyappend(benchmark::State& run) {
  playedgame game(cashvale::pricehistory::maxdays);  // full: every append drops the oldest day
  cashvale::pricehistory& history = game.state.history;
  for (auto _ : run) {
    history.append(game.state.prices, game.state.lastprices);
    benchmark::DoNotOptimize(history);
  }
}
BENCHMARK(BM_historyappend);

// From the double-click to the first paint: the window is made, filled and shown.
void BM_openhistorywindow(benchmark::State& run) {
  playedgame game(int(run.range(0)));
  int painted = 0;
  for (auto _ : run) {
    auto window = std::make_unique<cashvale::ui::pricehistorywindow>(game.state);
    paintcounter counter(window->chart());
    window->showrow(5);
    QCoreApplication::processEvents();
    painted += counter.paints > 0;
    run.PauseTiming();
    window.reset();
    QCoreApplication::processEvents();
    run.ResumeTiming();
  }
  if (painted != int(run.iterations())) run.SkipWithError("the chart was not painted every time");
}
BENCHMARK(BM_openhistorywindow)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// An advance with the window open: the day, the window's refresh and its repaint.
void BM_redrawafteradvance(benchmark::State& run) {
  playedgame game(int(run.range(0)));
  cashvale::ui::pricehistorywindow window(game.state);
  paintcounter counter(window.chart());
  window.showrow(5);
  QCoreApplication::processEvents();
  const int before = counter.paints;
  for (auto _ : run) {
    cashvale::nextday(game.state, game.random, game.out);
    window.refresh();
    QCoreApplication::processEvents();
  }
  if (counter.paints - before < int(run.iterations())) run.SkipWithError("the chart was not repainted every time");
}
BENCHMARK(BM_redrawafteradvance)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
