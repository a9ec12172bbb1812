// What How to Play says: headings and paragraphs, every figure in them taken from the game's rules.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace cashvale::ui {

// The figures the text names. gamefigures() reads them from the rules, so the text follows any change there.
struct howtofigures {
  struct objective {
    double cash = 0;       // cash needed when the days run out
    double days = 0;       // days it lasts
    double loan = 0;       // what the bank lends
    double repayment = 0;  // what it takes back
    double paidonway = 0;  // cash spent on meeting it, on the way to the next
  };
  std::vector<objective> objectives;  // the first objective first
  int stocks = 0;
  double splitabove = 0;
  double splitratio = 0;
  int besttable = 0;  // games on the high-score table
};

howtofigures gamefigures();

struct howtosection {
  QString heading;
  QStringList paragraphs;
};

// The whole text, in the player's language, in reading order.
std::vector<howtosection> howtosections(const howtofigures& figures);

}  // namespace cashvale::ui
