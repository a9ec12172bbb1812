// How to Play: its figures follow the rules, F1 opens it from every window, and it reads and scrolls by keys.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "market/dayadvance.h"
#include "market/levels.h"
#include "market/stocktable.h"
#include "savegame/highscores.h"
#include "support/boardwithfakes.h"
#include "support/changestate.h"
#include "support/windowtesting.h"
#include "ui/board/buywindow.h"
#include "ui/history/pricehistorywindow.h"
#include "ui/howto/howtotext.h"
#include "ui/howto/howtowindow.h"
#include "ui/shared/translations.h"

namespace {

using namespace cashvale::ui;
using cashvale::gamestate;
using cashvale::testkit::activate;
using cashvale::testkit::changestate;

QString wholetext(const howtofigures& figures) {
  QStringList lines;
  for (const howtosection& section : howtosections(figures)) lines << section.heading << section.paragraphs;
  return lines.join('\n');
}

TEST(HowToText, TakesEveryFigureFromTheRules) {
  const howtofigures figures = gamefigures();
  ASSERT_EQ(figures.objectives.size(), std::size_t(cashvale::lastlevel - cashvale::firstlevel + 1));
  for (int level = cashvale::firstlevel; level <= cashvale::lastlevel; ++level) {
    const cashvale::levelinfo& rules = *cashvale::levelof(level);
    const howtofigures::objective& said = figures.objectives[std::size_t(level - cashvale::firstlevel)];
    EXPECT_EQ(said.cash, rules.cashneeded) << level;
    EXPECT_EQ(said.days, rules.days) << level;
    EXPECT_EQ(said.loan, rules.loanamount) << level;
    EXPECT_EQ(said.repayment, rules.repayment) << level;
    EXPECT_EQ(said.paidonway, rules.promotioncost) << level;
  }
  EXPECT_EQ(figures.splitabove, cashvale::splitabove);
  EXPECT_EQ(figures.splitratio, cashvale::splitratio);
  EXPECT_EQ(figures.stocks, cashvale::rowcount);
  EXPECT_EQ(figures.besttable, int(cashvale::tablelength));
  // What the player reads of them, in the game's own English.
  const QString text = wholetext(figures);
  for (const char* said :
       {"Objective 1: $2000 in 100 days.", "Objective 3: $50000 in 200 days.",
        "the bank lends $1000 and takes back $1150, $150 of it interest",
        "the bank lends $7500 and takes back $8000, $500 of it interest", "On meeting objective 2 you pay $10000",
        "above $300 splits 3 for 1", "trade 30 industrial", "the table of the 10 best"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(said))) << said;
}

// Other rules, another text: each figure comes from what the text is given, none is written into it.
TEST(HowToText, FollowsOtherRules) {
  howtofigures figures;
  figures.objectives = {{1234, 77, 500, 650, 40}, {9999, 88, 700, 900, 0}};
  figures.stocks = 12;
  figures.splitabove = 450;
  figures.splitratio = 4;
  figures.besttable = 7;
  const QString text = wholetext(figures);
  for (const char* said : {"Objective 1: $1234 in 77 days.", "Objective 2: $9999 in 88 days.",
                           "the bank lends $500 and takes back $650, $150 of it interest",
                           "the bank lends $700 and takes back $900, $200 of it interest",
                           "On meeting objective 1 you pay $40", "above $450 splits 4 for 1", "divided by 4",
                           "multiplied by 4", "trade 12 industrial", "the table of the 7 best"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(said))) << said;
  for (const char* gone : {"Objective 3", "$2000", "$300", "$1150", "objective 2 you pay", "30 industrial", "10 best"})
    EXPECT_FALSE(text.contains(QString::fromUtf8(gone))) << gone;
}

// The board's columns and the menus are named as the player sees them, in every language.
TEST(HowToText, NamesTheBoardAndTheMenusAsTheyShow) {
  struct named {
    const char* language;
    std::vector<const char*> words;
  };
  const named cases[] = {
      {"en", {"View, Objective", "Bank, Get Loan", "File, Save Game (Ctrl+S)", "Last is yesterday", "STOCK VALUE"}},
      {"de", {"Ansicht, Ziel", "Bank, Kredit aufnehmen", "Datei, Spiel speichern (Strg+S)", "„Vortag“", "„DEPOT“"}},
      {"fr", {"Affichage, Objectif", "Banque, Emprunter", "Fichier, Enregistrer la partie", "«\u00a0Veille\u00a0»"}},
      {"es", {"Ver, Objetivo", "Banco, Pedir préstamo", "Archivo, Guardar partida", "«Anterior»"}},
  };
  for (const named& c : cases) {
    const translations chosen({c.language});
    const QString text = wholetext(gamefigures());
    for (const char* word : c.words) EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << c.language << ": " << word;
  }
}

// Translated through and through: no heading or paragraph of a translation is the English one.
TEST(HowToText, EveryLanguageHasItsOwnText) {
  std::vector<howtosection> english;
  {
    const translations chosen({"en"});
    english = howtosections(gamefigures());
  }
  for (const char* language : {"de", "fr", "es"}) {
    const translations chosen({language});
    const std::vector<howtosection> text = howtosections(gamefigures());
    ASSERT_EQ(text.size(), english.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
      EXPECT_NE(text[index].heading, english[index].heading) << language;
      ASSERT_EQ(text[index].paragraphs.size(), english[index].paragraphs.size());
      for (qsizetype line = 0; line < text[index].paragraphs.size(); ++line)
        EXPECT_NE(text[index].paragraphs[line], english[index].paragraphs[line]) << language;
    }
  }
}

QString filetext(const char* path) {
  QFile file(QString::fromUtf8(path));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
  return QString::fromUtf8(file.readAll()).simplified();
}

// The manual page and the AppStream description say the same in short, with the rules' own figures.
TEST(HowToElsewhere, TheManualPageAndTheAppStreamTextNameTheRulesFigures) {
  const howtofigures figures = gamefigures();
  for (const char* path : {CASHVALE_MANPAGE, CASHVALE_APPSTREAM}) {
    const QString text = filetext(path);
    for (const howtofigures::objective& goal : figures.objectives)
      for (const double sum : {goal.cash, goal.loan, goal.repayment})
        EXPECT_TRUE(text.contains(QStringLiteral("$%1").arg(sum))) << path << ": $" << sum;
    EXPECT_TRUE(text.contains(QStringLiteral("above $%1 splits").arg(figures.splitabove))) << path;
    EXPECT_TRUE(text.contains(QStringLiteral("F1"))) << path;
    EXPECT_TRUE(text.contains(QStringLiteral("View, How to Play"))) << path;
  }
}

// A screen reader meets headings and paragraphs, in reading order, each named by its own text.
TEST(HowToWindow, ReadsAsHeadingsAndParagraphsInOrder) {
  howtowindow window;
  const std::vector<howtosection> text = howtosections(gamefigures());
  QStringList expected;
  QList<QAccessible::Role> roles;
  for (const howtosection& section : text) {
    expected << section.heading << section.paragraphs;
    roles << QAccessible::Heading;
    for (qsizetype line = 0; line < section.paragraphs.size(); ++line) roles << QAccessible::Paragraph;
  }
  QAccessibleInterface* column = QAccessible::queryAccessibleInterface(window.scroller()->widget());
  ASSERT_NE(column, nullptr);
  QStringList read;
  QList<QAccessible::Role> readroles;
  for (int child = 0; child < column->childCount(); ++child) {
    read << column->child(child)->text(QAccessible::Name);
    readroles << column->child(child)->role();
  }
  EXPECT_EQ(read, expected);
  EXPECT_EQ(readroles, roles);
}

// A screen reader that reads a heading's words from its text (Orca 48 does) hears them; a
// paragraph, read by its name, offers no text beside it, so that it is not said twice.
TEST(HowToWindow, AHeadingOffersItsWordsAsTextAndAParagraphOnlyItsName) {
  howtowindow window;
  QAccessibleInterface* column = QAccessible::queryAccessibleInterface(window.scroller()->widget());
  ASSERT_NE(column, nullptr);
  int headings = 0;
  for (int child = 0; child < column->childCount(); ++child) {
    QAccessibleInterface* piece = column->child(child);
    QAccessibleTextInterface* text = piece->textInterface();
    if (piece->role() != QAccessible::Heading) {
      EXPECT_EQ(text, nullptr) << piece->text(QAccessible::Name).toStdString();
      continue;
    }
    ++headings;
    ASSERT_NE(text, nullptr) << piece->text(QAccessible::Name).toStdString();
    EXPECT_EQ(text->text(0, text->characterCount()), piece->text(QAccessible::Name));
  }
  EXPECT_GT(headings, 0);
}

class HowToFromWindows : public testing::Test, protected cashvale::testkit::boardwithfakes {
 protected:
  HowToFromWindows() { board.open(); }
  mainwindow& board = *window;

  // F1 pressed in that window, which has the keys, as the player presses it.
  howtowindow* pressf1(QWidget* in) {
    EXPECT_TRUE(activate(in)) << in->objectName().toStdString();
    QTest::keyClick(in->focusWidget() ? in->focusWidget() : in, Qt::Key_F1);
    howtowindow* howto = board.howto();
    EXPECT_TRUE(howto && QTest::qWaitFor([howto] { return QApplication::activeWindow() == howto; }, 5000))
        << "F1 in " << in->objectName().toStdString();
    return howto;
  }
};

TEST_F(HowToFromWindows, TheViewMenuHasHowToPlayLastWithF1) {
  const QList<QAction*> entries = board.menuBar()->actions()[1]->menu()->actions();
  EXPECT_EQ(entries.last(), child<QAction>("howtoplay"));
  EXPECT_EQ(entries.last()->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(HowToFromWindows, F1FromTheBoardOpensItAndEscapeClosesIt) {
  howtowindow* howto = pressf1(&board);
  ASSERT_TRUE(howto);
  EXPECT_TRUE(howto->isVisible());
  EXPECT_EQ(howto->windowTitle(), QString("How to Play"));
  EXPECT_EQ(QApplication::focusWidget(), howto->pieces().constFirst());  // the first heading has the keys
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(howto->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &board; }, 5000));
}

// From each side window F1 opens it, or brings the open one forward; closed, it gives the keys back there.
TEST_F(HowToFromWindows, F1FromEverySideWindowBringsItForward) {
  changestate(board.game(), [](gamestate& state) { state.cash = 1000; });
  const auto opened = [&](const char* how) -> QWidget* {
    const std::string what = how;
    if (what == "buy") {
      cashvale::testkit::clickrow(child<QListWidget>("List2"), 0);
      return board.currentbuywindow();
    }
    if (what == "history") {
      QTest::keyClick(child<QWidget>("stock"), Qt::Key_Return);
      return board.historywindow();
    }
    trigger(how);
    const bool came = QTest::qWaitFor(
        [this] { return QApplication::activeWindow() && QApplication::activeWindow() != &board; }, 5000);
    return came ? QApplication::activeWindow() : nullptr;
  };
  for (const char* how : {"save", "load", "highscores", "menuabout", "buy", "history"}) {
    ASSERT_TRUE(activate(&board));
    QWidget* side = opened(how);
    ASSERT_TRUE(side) << how;
    ASSERT_TRUE(QTest::qWaitFor([side] { return side->isVisible(); }, 5000)) << how;
    howtowindow* howto = pressf1(side);
    ASSERT_TRUE(howto) << how;
    EXPECT_TRUE(howto->isVisible()) << how;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(howto->isVisible()) << how;
    EXPECT_TRUE(QTest::qWaitFor([side] { return QApplication::activeWindow() == side; }, 5000))
        << "closed, How to Play gave the keys to " << QApplication::activeWindow() << " rather than " << how;
    side->close();
  }
}

TEST_F(HowToFromWindows, ASecondF1BringsTheOpenOneForwardAsItWas) {
  howtowindow* howto = pressf1(&board);
  ASSERT_TRUE(howto);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  const int scrolled = howto->scroller()->verticalScrollBar()->value();
  ASSERT_TRUE(activate(&board));
  EXPECT_EQ(pressf1(&board), howto);
  EXPECT_EQ(howto->scroller()->verticalScrollBar()->value(), scrolled);
  EXPECT_EQ(board.findChildren<howtowindow*>().size(), 1);
}

// The text is taller than the window: the keys scroll it, and Tab brings each piece into view.
TEST_F(HowToFromWindows, TheKeysScrollIt) {
  howtowindow* howto = pressf1(&board);
  ASSERT_TRUE(howto);
  QScrollBar* bar = howto->scroller()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "the text fits without scrolling; the keys could not be seen to scroll it";
  const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
  EXPECT_EQ(bar->value(), 0);
  press(Qt::Key_Down);
  const int down = bar->value();
  EXPECT_GT(down, 0);
  press(Qt::Key_PageDown);
  EXPECT_GT(bar->value(), down);
  press(Qt::Key_End);
  EXPECT_EQ(bar->value(), bar->maximum());
  press(Qt::Key_PageUp);
  EXPECT_LT(bar->value(), bar->maximum());
  press(Qt::Key_Home);
  EXPECT_EQ(bar->value(), 0);
  // Tab to the last piece: it comes into view.
  howtopiece* last = howto->pieces().constLast();
  while (QApplication::focusWidget() != last) {
    QWidget* before = QApplication::focusWidget();
    press(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), before);
  }
  const QRect shown = howto->scroller()->viewport()->rect();
  const QRect place(last->mapTo(howto->scroller()->viewport(), QPoint(0, 0)), last->size());
  EXPECT_TRUE(shown.contains(place)) << "the last paragraph, reached by Tab, is out of view";
}

}  // namespace
