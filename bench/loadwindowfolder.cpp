// Opens the load window on a folder of many files and reports how long the
// event loop stalls at most while the folder is listed, and how much memory it
// takes at its peak.
//   loadwindowfolder SAVES OTHERS [FOLDER]
// makes a folder with SAVES ".sve" files and OTHERS other files (in FOLDER, or a
// temporary one that is removed afterwards), starts in it, shows the load
// window and runs until its file list has stood still for two seconds.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

#include "devkit/silentmessagesandtunes.h"
#include "market/clockrandom.h"
#include "ui/desktop/fonts.h"
#include "ui/files/loadwindow.h"
#include "ui/shared/gamesession.h"

namespace {

// Resident memory now and at its peak, in MB.
double statusmegabytes(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size())) / 1024.0;
  return 0;
}

void makefiles(const QString& folder, int saves, int others) {
  for (int i = 0; i < saves + others; ++i) {
    const std::string name =
        QDir(folder).filePath(QString::asprintf(i < saves ? "game%06d.sve" : "note%06d.txt", i)).toStdString();
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) ::close(fd);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SAVES OTHERS [FOLDER]\n", argv[0]);
    return 2;
  }
  const int saves = std::atoi(argv[1]);
  const int others = std::atoi(argv[2]);
  QApplication app(argc, argv);
  cashvale::ui::installfontsubstitutions();

  QTemporaryDir temporary;
  const QString folder = argc > 3 ? QString(argv[3]) : temporary.path();
  QDir().mkpath(folder);
  makefiles(folder, saves, others);
  QDir::setCurrent(folder);

  cashvale::testkit::silentmessagesandtunes out;
  cashvale::clockrandom random;
  cashvale::ui::gamesession game(out, out, random);
  // Settle the toolkit's own start before measuring.
  QTimer::singleShot(200, &app, &QApplication::quit);
  app.exec();
  const double before = statusmegabytes("VmRSS:");

  // A tick every 5 ms; the longest gap between ticks is the longest stall.
  QElapsedTimer clock;
  clock.start();
  qint64 lasttick = 0, longest = 0;
  QTimer ticker;
  ticker.setInterval(5);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    longest = std::max(longest, now - lasttick);
    lasttick = now;
  });
  ticker.start();

  std::unique_ptr<cashvale::ui::loadwindow> window;
  QListView* files = nullptr;
  int lastcount = -1;
  qint64 laststep = 0, listed = 0;
  QTimer watch;
  watch.setInterval(50);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    const int count = files->model()->rowCount(files->rootIndex());
    if (count != lastcount) {
      lastcount = count;
      laststep = now;
      listed = now;
    } else if (now - laststep > 2000 || now > 120000) {
      app.quit();
    }
  });
  QTimer::singleShot(20, [&] {
    // Opening it is part of one turn of the event loop, and counts as such.
    const qint64 start = clock.elapsed();
    window = std::make_unique<cashvale::ui::loadwindow>(game);
    window->show();
    files = window->findChild<QListView*>("File1");
    longest = std::max(longest, clock.elapsed() - start);
    lasttick = clock.elapsed();
    watch.start();
  });
  app.exec();
  std::printf(
      "%d .sve and %d other files: %d rows listed after %lld ms; longest stall %lld ms; "
      "memory %.1f MB before, peak %.1f MB, %.1f MB at the end\n",
      saves, others, lastcount, static_cast<long long>(listed), static_cast<long long>(longest), before,
      statusmegabytes("VmHWM:"), statusmegabytes("VmRSS:"));
  return 0;
}
