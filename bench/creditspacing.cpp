// The credits roll's frame pacing in real time: every tick asks for the victory
// tune, so the interval between two requests is the interval between two frames.
// Prints the mean tick interval, its spread and the whole roll's length.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <vector>

#include "market/messages.h"
#include "market/tunes.h"
#include "ui/credits/credits.h"
#include "ui/desktop/fonts.h"

namespace {

class tickclock : public cashvale::messages, public cashvale::tunes {
 public:
  tickclock() { clock_.start(); }
  void shownote(const cashvale::message&) override {}
  bool askyesno(const cashvale::message&) override { return false; }
  void playmain() override {}
  void playvictory() override { stamps.push_back(clock_.nsecsElapsed() / 1e6); }
  std::vector<double> stamps;  // milliseconds

 private:
  QElapsedTimer clock_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  cashvale::ui::installfontsubstitutions();
  tickclock ticks;
  cashvale::ui::creditswindow* roll = cashvale::ui::showcredits(ticks);
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (roll->ticktimer().isActive()) return;
    std::vector<double> intervals;
    for (std::size_t i = 1; i < ticks.stamps.size(); ++i) intervals.push_back(ticks.stamps[i] - ticks.stamps[i - 1]);
    double mean = 0, spread = 0, longest = 0;
    for (double interval : intervals) mean += interval / intervals.size();
    for (double interval : intervals) {
      spread += (interval - mean) * (interval - mean) / intervals.size();
      longest = std::max(longest, interval);
    }
    std::printf(
        "credits_ticks %zu\ncredits_roll_s %.2f\ncredits_tick_mean_ms %.2f\ncredits_tick_stddev_ms %.2f\n"
        "credits_tick_longest_ms %.2f\n",
        ticks.stamps.size(), (ticks.stamps.back() - ticks.stamps.front()) / 1000, mean, std::sqrt(spread), longest);
    QApplication::quit();
  });
  watch.start(50);
  return app.exec();
}
