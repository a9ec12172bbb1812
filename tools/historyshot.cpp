// Saves a picture of the price history window a few weeks into a game:
// historyshot out.png [row [days [table]]]. Set QT_SCALE_FACTOR for other pixel ratios.
#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <random>

#include "devkit/silentmessagesandtunes.h"
#include "market/dayadvance.h"
#include "market/newgame.h"
#include "ui/desktop/fonts.h"
#include "ui/history/pricehistorywindow.h"

namespace {

// The same game every time, with prices that go both ways.
class seededrandom : public cashvale::randomsource {
 public:
  void reseed() override {}
  float draw() override { return std::uniform_real_distribution<float>(0.05f, 1)(engine_); }

 private:
  std::mt19937 engine_{1997};
};

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  cashvale::ui::installfontsubstitutions();
  if (argc < 2) {
    std::fprintf(stderr, "usage: historyshot out.png [row [days [table]]]\n");
    return 2;
  }
  const int row = argc > 2 ? std::atoi(argv[2]) : 23;
  const int days = argc > 3 ? std::atoi(argv[3]) : 90;
  cashvale::gamestate state;
  cashvale::testkit::silentmessagesandtunes out;
  seededrandom random;
  cashvale::newgame(state, out, out);
  state.shares[row - 1] = 20;
  for (int day = 0; day < days; ++day) cashvale::nextday(state, random, out);
  cashvale::ui::pricehistorywindow window(state);
  window.showrow(row);
  if (argc > 4 && QString::fromLocal8Bit(argv[4]) == "table") window.tabletoggle()->click();
  QCoreApplication::processEvents();
  return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
