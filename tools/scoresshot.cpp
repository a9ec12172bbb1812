// Saves a picture of the high-score window holding a sample table: scoresshot out.png [damaged].
// Set QT_SCALE_FACTOR for other pixel ratios.
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "savegame/scorefile.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/gamestyle.h"
#include "ui/scores/highscoreswindow.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(new cashvale::ui::gamestyle);
  cashvale::ui::installfontsubstitutions();
  if (argc < 2) {
    std::fprintf(stderr, "usage: scoresshot out.png [damaged]\n");
    return 2;
  }
  QTemporaryDir folder;
  const std::filesystem::path scores = folder.path().toStdString();
  constexpr std::int64_t start = 1797782400;  // 2026-12-20 16:00 UTC
  const cashvale::scoreentry games[] = {
      {"Ann Other", true, 3, 61250, 450, start - 9 * 86400, false},
      {"Ann Other", true, 3, 50110, 1, start - 2 * 86400, true},
      {"Bo Lindqvist", false, 3, 48730, 450, start - 5 * 86400, false},
      {"Ann Other", false, 2, 9120, 250, start - 86400, false},
      {"Cy", false, 1, 1999, 1, start + 3600, true},
      {"Bo Lindqvist", false, 1, 1420, 100, start - 7 * 86400, false},
      {"Cy", false, 1, 0, 100, start - 3 * 86400, false},
  };
  for (const auto& game : games) cashvale::enterscore(scores, game);
  if (argc > 2 && QString::fromLocal8Bit(argv[2]) == "damaged") {
    FILE* file = std::fopen((scores / cashvale::scorefilename).c_str(), "a");
    std::fputs("Objective 9\tbroken\n", file);
    std::fclose(file);
  }
  cashvale::ui::highscoreswindow window(scores);
  window.showtable();
  QCoreApplication::processEvents();
  return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
