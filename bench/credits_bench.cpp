// What one tick of the credits roll costs, painting included, against its 16 ms budget.
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

#include "devkit/silentmessagesandtunes.h"
#include "ui/credits/credits.h"

namespace {

using cashvale::testkit::silentmessagesandtunes;

std::unique_ptr<cashvale::ui::creditswindow> openroll(cashvale::tunes& music) {
  auto window = std::make_unique<cashvale::ui::creditswindow>(music);
  window->resize(1280, 1024);
  window->show();
  QCoreApplication::processEvents();  // exposed and painted once
  return window;
}

// A tick and the painting of what it moved, as the event loop does between two ticks.
void CreditsTickAndPaint(benchmark::State& state) {
  silentmessagesandtunes out;
  auto window = openroll(out);
  for (auto _ : state) {
    if (!window->ticktimer().isActive()) {  // start a fresh roll once this one has ended
      state.PauseTiming();
      window = openroll(out);
      state.ResumeTiming();
    }
    window->tick();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(CreditsTickAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
