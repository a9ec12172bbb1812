// The main window's refresh per day advance: the next-day picture pressed,
// the rules and every display they change, with and without the repaint.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <utility>

#include "devkit/silentmessagesandtunes.h"
#include "market/clockrandom.h"
#include "ui/mainwindow.h"
#include "ui/shared/clickablepicture.h"
#include "ui/shared/deferredtunes.h"

namespace {

using cashvale::testkit::silentmessagesandtunes;

// A shown main window whose game never reaches a period's end.
struct openwindow {
  openwindow()
      : sound([] { return std::unique_ptr<cashvale::loadingtunes>(); }), window(out, out, sound, random, [] {}) {
    window.open();
    cashvale::gamestate state = window.game().state();
    state.daysleft = 1e9;
    state.shares[4] = 30;
    window.game().replacestate(std::move(state));
    picture = window.findChild<cashvale::ui::clickablepicture*>("Image1");
    QApplication::processEvents();
  }
  // As a click or a key press on the picture does.
  void advance() { emit picture->clicked(); }

  silentmessagesandtunes out;
  cashvale::clockrandom random;
  cashvale::ui::deferredtunes sound;  // a player that is never made
  cashvale::ui::mainwindow window;
  cashvale::ui::clickablepicture* picture = nullptr;
};

// The press, the rules and the window's displays, the paint left out.
void BM_refreshperadvance(benchmark::State& run) {
  openwindow game;
  const double before = game.window.game().state().daysleft;
  for (auto _ : run) game.advance();
  if (game.window.game().state().daysleft != before - double(run.iterations()))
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
