// Runs window benchmarks under one QApplication, drawing offscreen unless told otherwise.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "ui/desktop/fonts.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  cashvale::ui::installfontsubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
