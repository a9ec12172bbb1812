// The main window's refresh per day advance: the next-day picture pressed,
// the rules and every display they change, with and without the repaint.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "devkit/silentmessagesandtunes.h"
#include "market/clockrandom.h"
#include "ui/mainwindow.h"
#include "ui/shared/clickablepicture.h"

namespace {

using cashvale::testkit::silentmessagesandtunes;

// A shown main window whose game never reaches a period's end.
struct openwindow {
  openwindow() : window(out, out, random, [] {}) {
    window.open();
    window.state().daysleft = 1e9;
    window.state().shares[4] = 30;
    picture = window.findChild<cashvale::ui::clickablepicture*>("Image1");
    QApplication::processEvents();
  }
  // As a click or a key press on the picture does.
  void advance() { emit picture->clicked(); }

  silentmessagesandtunes out;
  cashvale::clockrandom random;
  cashvale::ui::mainwindow window;
  cashvale::ui::clickablepicture* picture = nullptr;
};

// The press, the rules and the window's displays, the paint left out.
void BM_refreshperadvance(benchmark::State& run) {
  openwindow game;
  const double before = game.window.state().daysleft;
  for (auto _ : run) game.advance();
  if (game.window.state().daysleft != before - double(run.iterations()))
    run.SkipWithError("a press did not advance the day");
}
BENCHMARK(BM_refreshperadvance)->Unit(benchmark::kMicrosecond);

// The same with the repaint of everything that changed.
void BM_refreshandpaintperadvance(benchmark::State& run) {
  openwindow game;
  for (auto _ : run) {
    game.advance();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_refreshandpaintperadvance)->Unit(benchmark::kMicrosecond);

}  // namespace
