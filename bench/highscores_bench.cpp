// Entering a game on a full high-score table (lock, read, merge, flushed write, rename), and opening the window.
#include <QCoreApplication>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <memory>

#include "devkit/paintcounter.h"
#include "devkit/tempfolder.h"
#include "savegame/scorefile.h"
#include "ui/scores/highscoreswindow.h"

namespace {

using cashvale::scoreentry;
using cashvale::testkit::paintcounter;
using cashvale::testkit::tempfolder;

constexpr std::int64_t noon = 1797782400;

// A folder whose table already holds ten games, as after a while of playing.
struct fulltable {
  fulltable() {
    for (int i = 0; i < 10; ++i)
      cashvale::enterscore(folder.path(),
                           scoreentry{"Ann Other", i % 3 == 0, 1 + i % 3, 1000.0 * i, 100 + i, noon + i, i % 2 == 0});
  }
  tempfolder folder;
};

void BM_enterscore(benchmark::State& run) {
  fulltable table;
  std::int64_t when = noon + 100;
  for (auto _ : run) {
    // Each game ranks among the best, so every entry rewrites the file.
    const auto done = cashvale::enterscore(table.folder.path(), scoreentry{"Bo", true, 3, 1e6, 450, ++when, true});
    if (!done.kept) run.SkipWithError("the score was not kept");
  }
}
BENCHMARK(BM_enterscore)->Unit(benchmark::kMicrosecond);

// From the menu entry to the table's first paint: the window is made, reads the file, fills and shows.
void BM_openscoreswindow(benchmark::State& run) {
  fulltable table;
  int painted = 0;
  for (auto _ : run) {
    auto window = std::make_unique<cashvale::ui::highscoreswindow>(table.folder.path());
    paintcounter counter(window->table()->viewport());
    window->showtable();
    QCoreApplication::processEvents();
    painted += counter.paints > 0;
    run.PauseTiming();
    window.reset();
    QCoreApplication::processEvents();
    run.ResumeTiming();
  }
  if (painted != int(run.iterations())) run.SkipWithError("the table was not painted every time");
}
BENCHMARK(BM_openscoreswindow)->Unit(benchmark::kMicrosecond);

// Shown again once made: the file is read and the rows filled afresh.
void BM_reshowscoreswindow(benchmark::State& run) {
  fulltable table;
  cashvale::ui::highscoreswindow window(table.folder.path());
  for (auto _ : run) {
    window.showtable();
    QCoreApplication::processEvents();
    window.hide();
  }
}
BENCHMARK(BM_reshowscoreswindow)->Unit(benchmark::kMicrosecond);

}  // namespace
