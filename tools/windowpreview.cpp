// Shows one window on its own, for looking at it: the board, the about window or the credits roll.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "devkit/silentmessagesandtunes.h"
#include "market/clockrandom.h"
#include "market/dayadvance.h"
#include "trading/buying.h"
#include "trading/loans.h"
#include "ui/board/buywindow.h"
#include "ui/credits/about.h"
#include "ui/credits/credits.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/gamestyle.h"
#include "ui/files/loadwindow.h"
#include "ui/files/savewindow.h"
#include "ui/history/pricehistorywindow.h"
#include "ui/mainwindow.h"
#include "ui/shared/pictures.h"
#include "ui/shared/translations.h"

namespace {

// Counts the victory tune requests, which are the roll's ticks.
class victorycountingmessagesandtunes : public cashvale::testkit::silentmessagesandtunes {
 public:
  void playvictory() override { ++victoryplays; }
  int victoryplays = 0;
};

void printfits(const QWidget& window) {
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    const QFontMetrics metrics(label->font());
    const QRect ink = metrics.tightBoundingRect(label->text());
    std::printf("%-28s %3d x %3d  font %s: advance %3d, ink %3d x %3d, wrapped height %3d\n", qPrintable(label->text()),
                label->width(), label->height(), qPrintable(QFontInfo(label->font()).family()),
                metrics.horizontalAdvance(label->text()), ink.width(), ink.height(),
                label->wordWrap() ? label->heightForWidth(label->width()) : -1);
  }
}

}  // namespace

// A game a few days in: a loan, two holdings and some price moves.
void playafewdays(cashvale::ui::mainwindow& board, cashvale::randomsource& random,
                  victorycountingmessagesandtunes& out) {
  cashvale::gamestate& state = board.state();
  cashvale::getloan(state, out);
  for (const auto& [row, quantity] : {std::pair{1, "10"}, std::pair{17, "3"}}) {
    cashvale::buyoffer dialog;
    cashvale::openbuy(state, row, dialog);
    dialog.quantity = quantity;
    cashvale::buyshares(state, dialog, out);
  }
  for (int day = 0; day < 4; ++day) cashvale::nextday(state, random, out);
  board.showstate();
}

// windowpreview board | buy | save | load | history | about | credits | theend: "buy" is the
// board with its buy dialog open for the first stock, "save", "load" and "history" the board
// with that window over it; "theend" runs the roll to its end at once. In the player's
// language, as the game is (LANGUAGE=de and so on).
int main(int argc, char* argv[]) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // the lines show while the window is open
  QApplication app(argc, argv);
  cashvale::ui::installfontsubstitutions();
  const cashvale::ui::translations language(QLocale::system().uiLanguages());
  app.setWindowIcon(cashvale::ui::programicon());
  const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("credits");
  victorycountingmessagesandtunes out;
  if (which == "board" || which == "buy" || which == "save" || which == "load" || which == "history") {
    QApplication::setStyle(new cashvale::ui::gamestyle);
    static cashvale::clockrandom random;
    auto* board = new cashvale::ui::mainwindow(out, out, random, [] { QApplication::quit(); });
    board->open();
    playafewdays(*board, random, out);
    // With no window manager to maximise it, the window takes the whole screen itself.
    board->setGeometry(board->screen()->availableGeometry());
    if (which == "buy") (new cashvale::ui::buywindow(board->game(), board))->openbuy(1);
    if (which == "save") (new cashvale::ui::savewindow(board->state(), out, board))->show();
    if (which == "load") (new cashvale::ui::loadwindow(board->game(), board))->show();
    if (which == "history") (new cashvale::ui::pricehistorywindow(board->state(), board))->showrow(1);
    return app.exec();
  }
  if (which == "about") {
    auto* window = new cashvale::ui::aboutwindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    printfits(*window);
    return app.exec();
  }
  cashvale::ui::creditswindow* window = cashvale::ui::showcredits(out);
  printfits(*window);
  if (which == "theend")
    while (window->ticktimer().isActive()) window->tick();
  QElapsedTimer clock;
  clock.start();
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (window->ticktimer().isActive()) return;
    std::printf("roll ended after %d ticks in %.2f s\n", out.victoryplays, clock.elapsed() / 1000.0);
    watch.stop();
  });
  if (which == "credits") watch.start(5);
  return app.exec();
}
