// Saves a picture of the worth window some way into a game played by a simple plan: borrow, buy
// the cheapest stock with all the cash, sell and repay on each objective's second-last day:
// worthshot out.png [days [table]]. Set QT_SCALE_FACTOR for other pixel ratios, LANGUAGE for another language.
#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <random>

#include "market/messages.h"
#include "market/tunes.h"
#include "trading/buying.h"
#include "ui/desktop/fonts.h"
#include "ui/history/worthwindow.h"
#include "ui/shared/gamesession.h"
#include "ui/shared/translations.h"

namespace {

// The same game every time, with prices that go both ways.
class seededrandom : public cashvale::randomsource {
 public:
  void reseed() override {}
  float draw() override { return std::uniform_real_distribution<float>(0.05f, 1)(engine_); }

 private:
  std::mt19937 engine_{1997};
};

// Shows nothing, plays nothing, and says Yes to the bank.
class agreeingnotices : public cashvale::messages, public cashvale::tunes {
 public:
  void shownote(const cashvale::message&) override {}
  bool askyesno(const cashvale::message&) override { return true; }
  void playmain() override {}
  void playvictory() override {}
};

int cheapestrow(const cashvale::gamestate& state) {
  const auto& prices = state.prices;
  return int(std::min_element(prices.begin(), prices.end()) - prices.begin()) + 1;
}

void buyall(cashvale::ui::gamesession& game) {
  const int row = cheapestrow(game.state());
  cashvale::buyoffer offer;
  cashvale::openbuy(game.state(), row, offer);
  if (offer.maxshares < 1) return;
  offer.quantity = std::to_string(int(offer.maxshares));
  game.buyshares(offer);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  cashvale::ui::installfontsubstitutions();
  const cashvale::ui::translations language(QLocale::system().uiLanguages());
  if (argc < 2) {
    std::fprintf(stderr, "usage: worthshot out.png [days [table]]\n");
    return 2;
  }
  const int days = argc > 2 ? std::atoi(argv[2]) : 140;
  agreeingnotices out;
  seededrandom random;
  cashvale::ui::gamesession game(out, out, random);
  game.newgame();
  for (int day = 0; day < days; ++day) {
    const cashvale::gamestate& state = game.state();
    if (state.daysleft == 2) {
      for (int row = 1; row <= cashvale::rowcount; ++row)
        if (state.shares[row - 1] > 0) game.sellall(row);
      if (state.hasloan()) game.payloan();
    } else if (state.daysleft > 2) {
      if (!state.hasloan() && state.level == 1 && day == 0) game.getloan();
      buyall(game);
    }
    if (game.nextday() != cashvale::nextstep::stay) break;
  }
  cashvale::ui::worthwindow window(game);
  window.showworth();
  if (argc > 3 && QString::fromLocal8Bit(argv[3]) == "table") window.tabletoggle()->click();
  QCoreApplication::processEvents();
  return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
