// Shows one of the side windows on its own, for looking at it: the about window or the credits roll.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <cstdio>

#include "market/notices.h"
#include "ui/about.h"
#include "ui/credits.h"
#include "ui/fonts.h"
#include "ui/pictures.h"

namespace {

// Counts the victory tune requests, which are the roll's ticks.
class quietnotices : public cashvale::notices {
 public:
  void shownote(std::string_view) override {}
  bool askyesno(std::string_view) override { return false; }
  void playmain() override {}
  void playvictory() override { ++victoryplays; }
  int victoryplays = 0;
};

void printfits(const QWidget& window) {
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    const QFontMetrics metrics(label->font());
    const QRect ink = metrics.tightBoundingRect(label->text());
    std::printf("%-28s %3d x %3d  font %s: advance %3d, ink %3d x %3d, wrapped height %3d\n",
                qPrintable(label->text()), label->width(), label->height(), qPrintable(QFontInfo(label->font()).family()),
                metrics.horizontalAdvance(label->text()), ink.width(), ink.height(),
                label->wordWrap() ? label->heightForWidth(label->width()) : -1);
  }
}

}  // namespace

// windowpreview about | credits | theend: "theend" runs the roll to its end at once.
int main(int argc, char* argv[]) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // the lines show while the window is open
  QApplication app(argc, argv);
  cashvale::ui::installfontsubstitutions();
  app.setWindowIcon(cashvale::ui::programicon());
  const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("credits");
  quietnotices out;
  if (which == "about") {
    auto* window = new cashvale::ui::about;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    printfits(*window);
    return app.exec();
  }
  cashvale::ui::credits* window = cashvale::ui::showcredits(out);
  printfits(*window);
  if (which == "theend")
    while (window->timer1().isActive()) window->tick();
  QElapsedTimer clock;
  clock.start();
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (window->timer1().isActive()) return;
    std::printf("roll ended after %d ticks in %.2f s\n", out.victoryplays, clock.elapsed() / 1000.0);
    watch.stop();
  });
  if (which == "credits") watch.start(5);
  return app.exec();
}
