// How to Play's text. The board's and the menus' own words are asked of the main window's translations,
// so the text names them as the player sees them.
#include "ui/howto/howtotext.h"

#include <QCoreApplication>
#include <QKeySequence>

#include "market/dayadvance.h"
#include "market/levels.h"
#include "market/numbers.h"
#include "market/stocktable.h"
#include "savegame/highscores.h"

namespace cashvale::ui {

howtofigures gamefigures() {
  howtofigures figures;
  for (int level = firstlevel; level <= lastlevel; ++level) {
    const levelinfo& info = *levelof(level);
    figures.objectives.push_back({info.cashneeded, info.days, info.loanamount, info.repayment, info.promotioncost});
  }
  figures.stocks = rowcount;
  figures.splitabove = splitabove;
  figures.splitratio = splitratio;
  figures.besttable = int(tablelength);
  return figures;
}

namespace {

// The text's own words, translated under their own name.
struct howto {
  Q_DECLARE_TR_FUNCTIONS(howto)
};

QString number(double value) { return QString::fromStdString(plainform(value)); }

// A word of the board, as the board shows it in this language.
QString boardword(const char* text) { return QCoreApplication::translate("cashvale::ui::mainwindow", text); }

// A menu entry as "Menu, Entry", without the keys' marks and the View menu's trailing blank.
QString menupath(const char* menu, const char* entry) {
  const auto plain = [](const char* text) { return boardword(text).remove(QLatin1Char('&')).trimmed(); };
  return plain(menu) + QStringLiteral(", ") + plain(entry);
}

QString key(QKeyCombination combination) { return QKeySequence(combination).toString(QKeySequence::NativeText); }

}  // namespace

std::vector<howtosection> howtosections(const howtofigures& figures) {
  std::vector<howtosection> text;

  text.push_back(
      {howto::tr("What the game is"),
       {howto::tr("Ca$hvale is a stock-market game. You start with no cash, borrow from the bank and trade %1 "
                  "industrial stocks, whose prices move once a day.")
            .arg(figures.stocks)}});

  howtosection objectives{
      howto::tr("The objectives"),
      {howto::tr("Each objective asks for cash in hand, with your loan paid back, when its days run out:")}};
  for (std::size_t index = 0; index < figures.objectives.size(); ++index) {
    const howtofigures::objective& goal = figures.objectives[index];
    objectives.paragraphs
        << howto::tr("Objective %1: $%2 in %3 days.").arg(index + 1).arg(number(goal.cash), number(goal.days));
  }
  objectives.paragraphs << howto::tr(
                               "Only cash counts: shares you still hold then count for nothing, so sell them in time. "
                               "%1 tells you the objective you are at, and %2 on the board counts down.")
                               .arg(menupath("&View ", "&Objective"), boardword("Days Left"));
  objectives.paragraphs << howto::tr(
      "Meeting an objective starts the next one with your cash and shares; meeting the last "
      "wins the game, and missing any one ends it.");
  for (std::size_t index = 0; index < figures.objectives.size(); ++index)
    if (figures.objectives[index].paidonway > 0)
      objectives.paragraphs << howto::tr("On meeting objective %1 you pay $%2 for your new car.")
                                   .arg(index + 1)
                                   .arg(number(figures.objectives[index].paidonway));
  text.push_back(objectives);

  howtosection bank{
      howto::tr("The bank"),
      {howto::tr("%1 lends you a fixed sum, and %2 pays it back with interest. You can have one loan at a time. "
                 "A loan still open when the days run out ends the game, whatever your cash, so pay it back "
                 "before then: you need more cash than you owe.")
           .arg(menupath("&Bank", "&Get Loan"), menupath("&Bank", "&Pay Loan"))}};
  for (std::size_t index = 0; index < figures.objectives.size(); ++index) {
    const howtofigures::objective& goal = figures.objectives[index];
    bank.paragraphs << howto::tr("Objective %1: the bank lends $%2 and takes back $%3, $%4 of it interest.")
                           .arg(index + 1)
                           .arg(number(goal.loan), number(goal.repayment), number(goal.repayment - goal.loan));
  }
  text.push_back(bank);

  text.push_back(
      {howto::tr("Prices and the board"),
       {howto::tr("Each click on the picture at the right of the board, or %1, is a new day: every price moves up or "
                  "down by a few "
                  "dollars, more in some sectors than in others, and a day is counted off.")
            .arg(key(Qt::CTRL | Qt::Key_D)),
        howto::tr(
            "%1 is yesterday's price, %2 today's, %3 the move between them, and %4 how many shares you hold. %5 is "
            "your money, %6 what your shares are worth now.")
            .arg(boardword("Last"), boardword("New"), boardword("Change"), boardword("Shares"), boardword("CASH"),
                 boardword("STOCK VALUE")),
        howto::tr("Double-click a company, or press Enter on it, for its price history.")}});

  text.push_back(
      {howto::tr("Splits"),
       {howto::tr("A stock priced above $%1 splits %2 for 1 at the next day: its price is divided by %2, and your "
                  "shares of it are multiplied by %2, so your holding keeps its worth.")
            .arg(number(figures.splitabove), number(figures.splitratio))}});

  text.push_back(
      {howto::tr("Buying and selling"),
       {howto::tr("Choose a symbol in the %1 list, type how many shares and press Enter; the box shows the most "
                  "your cash pays for. Choosing a symbol in the %2 list sells all your shares of it at once, at "
                  "today's price.")
            .arg(boardword("Buy"), boardword("Sell"))}});

  text.push_back(
      {howto::tr("Saving and loading"),
       {howto::tr("%1 (%2) keeps the game in a file, and %3 (%4) takes it up again on the same day, at the same "
                  "objective.")
            .arg(menupath("&File", "&Save Game"), key(Qt::CTRL | Qt::Key_S), menupath("&File", "&Load Game"),
                 key(Qt::CTRL | Qt::Key_L))}});

  text.push_back(
      {howto::tr("High scores"),
       {howto::tr("Every game that ends, won or over, goes on the table of the %1 best (%2). A win ranks first, "
                  "then the higher objective, then more cash. A game you leave by quitting is not kept.")
            .arg(figures.besttable)
            .arg(menupath("&View ", "&High Scores"))}});

  text.push_back(
      {howto::tr("Keys"),
       {howto::tr(
            "%1: this help. Tab and Shift+Tab move around the board, and the arrow keys choose a row in a list. Space "
            "or Enter on the picture, or %2, is the next day.")
            .arg(key(Qt::Key_F1), key(Qt::CTRL | Qt::Key_D)),
        howto::tr(
            "%1: a new game. %2 or %3: quit. Esc closes a window; here the arrow keys, Page Up, Page Down, Home and "
            "End scroll.")
            .arg(key(Qt::CTRL | Qt::Key_N), key(Qt::CTRL | Qt::Key_X), key(Qt::CTRL | Qt::Key_Q))}});
  return text;
}

}  // namespace cashvale::ui
