// The game in German, French and Spanish, and in its own English when no translation applies.
#include "ui/shared/translations.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "market/messages.h"
#include "market/newgame.h"
#include "support/heldsound.h"
#include "support/loggingmessagesandtunes.h"
#include "support/scriptedrandom.h"
#include "support/windowtesting.h"
#include "ui/board/buywindow.h"
#include "ui/files/savewindow.h"
#include "ui/mainwindow.h"
#include "ui/shared/messageboxes.h"
#include "ui/shared/messagetranslation.h"

using namespace cashvale;
using namespace cashvale::ui;

// These two overloads stand in the global namespace, outside the unnamed one below, because
// GoogleTest finds PrintTo by argument-dependent lookup and QString belongs to the global
// namespace. With them a failed comparison prints readable words instead of single characters.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
void PrintTo(const QStringList& list, std::ostream* os) { *os << '{' << list.join(", ").toStdString() << '}'; }

namespace {

// The tests take these one at a time, so their order is free, unlike the sorted list expected of
// gamelanguages().
const QStringList languages{"de", "fr", "es"};

// Arguments that cannot be mistaken for any word of a translation.
std::vector<std::string> samplearguments(messageid id) {
  std::vector<std::string> arguments;
  // A message with two arguments gets "<arg1>" and "<arg2>". The closing bracket keeps "<arg1>"
  // from being found inside "<arg10>", so occurrences can be counted.
  for (int n = 1; n <= argumentcount(id); ++n) arguments.push_back("<arg" + std::to_string(n) + ">");
  return arguments;
}

// Notes and questions as the boxes would show them.
class shownmessagesandtunes : public cashvale::testkit::loggingmessagesandtunes {
 public:
  QStringList shown;
  void shownote(const message& note) override {
    loggingmessagesandtunes::shownote(note);
    shown << messagetext(note);
  }
  bool askyesno(const message& question) override {
    shown << messagetext(question);
    return loggingmessagesandtunes::askyesno(question);
  }
};

// The window's texts a player reads first: the menu bar, then each menu's entries.
QStringList menutexts(mainwindow& window) {
  // Titles and entries go into one flat list, with the ampersands left in, so a moved keyboard
  // shortcut fails the comparison too.
  QStringList texts;
  for (QAction* title : window.menuBar()->actions()) {
    texts << title->text();
    // A title without a menu adds only its own text.
    if (title->menu())
      for (QAction* entry : title->menu()->actions())
        if (!entry->isSeparator()) texts << entry->text();
  }
  return texts;
}

// The buy dialog's fixed words, its title and its buttons, in the order they are laid out.
QStringList buytexts(buywindow& dialog) {
  QStringList texts{dialog.windowTitle()};
  // Labels with an object name are passed over. Siblings come in the order their parent holds
  // them, so building the dialog in another order changes this list.
  for (QLabel* label : dialog.findChildren<QLabel*>())
    if (label->objectName().isEmpty()) texts << label->text();
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) texts << button->text();
  return texts;
}

// The list is read from the front and the first language the game speaks wins, whatever its
// region: "fr_CA" gives "fr". English counts as spoken and ends the search with an empty name, so
// "en-GB" before "de" does not give German.
TEST(LanguageChoice, TakesTheFirstLanguageTheGameSpeaks) {
  struct choice {
    QStringList asked;
    QString chosen;
  };
  const choice cases[] = {
      {{"de-DE", "de"}, "de"},
      {{"fr_CA"}, "fr"},
      {{"es-MX", "es"}, "es"},
      {{"it-IT", "it", "fr"}, "fr"},  // no Italian: the next one the player reads
      {{"en-US", "en", "de"}, ""},    // English first: the game's own English
      {{"en-GB", "de"}, ""},
      {{"C"}, ""},
      {{"pt-BR", "pt"}, ""},  // nothing the game speaks
      {{}, ""},
  };
  for (const choice& c : cases) {
    // A new object for each case, gone at the end of the round, before the next choice is made.
    const translations chosen(c.asked);
    EXPECT_EQ(chosen.language(), c.chosen) << c.asked.join(",").toStdString();
  }
  // A further language has to be added here and to the list at the top, or the message table test
  // will not cover it.
  EXPECT_EQ(gamelanguages(), QStringList({"de", "es", "fr"}));
}

TEST(LanguageChoice, FollowsTheEnvironmentAtStart) {
  // Run with LANGUAGE, LC_ALL, LC_MESSAGES or LANG set, and the language they should give.
  if (!qEnvironmentVariableIsSet("CASHVALE_EXPECTED_LANGUAGE")) GTEST_SKIP() << "run by the environment cases";
  const translations chosen(QLocale::system().uiLanguages());
  // A variable that is set but empty still runs the test, and then expects the game's own English.
  EXPECT_EQ(chosen.language(), qEnvironmentVariable("CASHVALE_EXPECTED_LANGUAGE"));
}

TEST(MessageTable, EveryMessageIsTranslatedWithAllItsArguments) {
  for (const QString& language : languages) {
    // The object must outlive the checks below: translatedpattern() and messagetext() are given no
    // language and follow the one in force.
    const translations chosen({language});
    ASSERT_EQ(chosen.language(), language);
    for (const messageid id : allmessageids()) {
      // The first 40 characters of the English pattern tell which message failed.
      const auto what = language.toStdString() + " message " + std::string(englishpattern(id).substr(0, 40));
      const QString pattern = translatedpattern(id);
      // Checked by itself because messagetext() gives the English when there is no pattern, and
      // that English would pass the checks that follow.
      EXPECT_FALSE(pattern.isEmpty()) << what;
      const message said{id, samplearguments(id)};
      const QString text = messagetext(said);
      // Exactly once: a count of 0 means the translation dropped the argument, 2 that it repeats
      // it.
      for (const std::string& argument : said.arguments)
        EXPECT_EQ(text.count(QString::fromStdString(argument)), 1) << what << " lacks " << argument;
      // A pattern asking for %3 when the message has two arguments would leave the "%3" standing
      // in the text.
      EXPECT_FALSE(text.contains(QRegularExpression("%[0-9]"))) << what << ": a place with no argument";
      EXPECT_FALSE(text.contains('\r')) << what;
    }
  }
}

TEST(MessageTable, WithoutATranslationEveryMessageIsTheGamesEnglish) {
  // Four ways to end in English: asked for, asked for ahead of German, a locale that names no
  // language, and no wish at all.
  for (const QStringList& asked : {QStringList{"en"}, QStringList{"en-US", "de"}, QStringList{"C"}, QStringList{}}) {
    const translations chosen(asked);
    for (const messageid id : allmessageids()) {
      const message said{id, samplearguments(id)};
      EXPECT_TRUE(translatedpattern(id).isEmpty());
      EXPECT_EQ(messagetext(said), displaytext(englishtext(said))) << englishtext(said);
    }
  }
}

// What a player sees first in each language.
struct languagecase {
  // Both the language asked for and the one expected back; it also names the test.
  const char* language;
  // Only the beginning is compared, after leading blanks are trimmed; the loan note below is
  // compared whole.
  const char* welcomestart;
  const char* loannote;
  QStringList menus;
  QStringList buy;
  // Written in sorted order, since the test sorts what it reads: "Non" stands before "Oui".
  QStringList yesno;  // Qt's own buttons
};

// In the same unnamed namespace as the type, where GoogleTest's lookup finds it.
void PrintTo(const languagecase& c, std::ostream* os) { *os << c.language; }

class InLanguage : public testing::TestWithParam<languagecase> {};

TEST_P(InLanguage, WelcomeLoanMenusAndBuyDialogAreTranslated) {
  const languagecase& c = GetParam();
  const translations chosen({c.language});
  ASSERT_EQ(chosen.language(), c.language);
  shownmessagesandtunes out;
  cashvale::testkit::scriptedrandom random(0.9f);
  cashvale::testkit::heldsound sound;
  mainwindow window(out, out, sound, random, [] {});
  window.open();
  ASSERT_FALSE(out.shown.isEmpty());
  EXPECT_TRUE(out.shown.first().trimmed().startsWith(QString::fromUtf8(c.welcomestart)))
      << out.shown.first().toStdString();
  EXPECT_EQ(menutexts(window), c.menus);

  cashvale::testkit::namedchild<QAction>(window, "getloan")->trigger();
  EXPECT_EQ(out.shown.last(), QString::fromUtf8(c.loannote));
  // The board keeps the game's plain numbers.
  EXPECT_EQ(cashvale::testkit::namedchild<QLineEdit>(window, "mon")->text(), QString("1000"));

  cashvale::testkit::clickrow(cashvale::testkit::namedchild<QListWidget>(window, "List2"), 0);
  buywindow* dialog = window.currentbuywindow();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(buytexts(*dialog), c.buy);
  // The price stands between the words around it, in the language's own order ("zu je 42 $").
  const auto labelwith = [dialog](const QString& text) {
    for (QLabel* label : dialog->findChildren<QLabel*>())
      if (label->text() == text) return label;
    return static_cast<QLabel*>(nullptr);
  };
  const QLabel* before = labelwith(c.buy[2]);
  const QLabel* price = cashvale::testkit::namedchild<QLabel>(*dialog, "a");
  const QLabel* after = labelwith(c.buy[3]);
  ASSERT_TRUE(before && after);
  EXPECT_LT(before->geometry().right(), price->geometry().left());
  EXPECT_LT(price->geometry().left() + QFontMetrics(price->font()).horizontalAdvance(price->text()),
            after->geometry().left());
  EXPECT_EQ(before->y(), after->y());

  QStringList buttons;
  QTimer::singleShot(0, [&buttons] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) qFatal("no message box is open");
    for (QAbstractButton* button : box->buttons()) buttons << button->text().remove('&');
    box->button(QMessageBox::No)->click();
  });
  EXPECT_FALSE(askyesnobox(nullptr, message{messageid::quitquestion, {}}));
  buttons.sort();
  EXPECT_EQ(buttons, c.yesno);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, InLanguage,
    testing::Values(
        languagecase{
            "de",
            "Willkommen bei Ca$hvale",
            "Wegen deiner schlechten Bonität bekommst du nur einen Kredit über 1000\u00a0$.\n"
            "Denk daran, ihn zurückzuzahlen, bevor deine Tage um sind.",
            {"&Datei", "Spiel &speichern", "Spiel &laden", "Spiel &beenden", "&Neues Spiel", "Nächster &Tag",
             "&Ansicht", "&Ziel", "&Bestenliste", "&Musik", "&Vermögen", "&Spielanleitung", "&Bank",
             "Kredit &aufnehmen", "Kredit &zurückzahlen", "&Über…"},
            {"Aktien kaufen", "Wie viele Aktien von ", "zu je", "$", "willst du kaufen?   Max.", "OK", "Abbruch"},
            {"Ja", "Nein"}},
        languagecase{
            "fr",
            "Bienvenue dans Ca$hvale",
            "Vu vos faibles antécédents de crédit, la banque ne peut vous prêter que 1000\u00a0$.\n"
            "Pensez à le rembourser avant la fin du temps imparti.",
            {"&Fichier", "&Enregistrer la partie", "&Charger une partie", "&Quitter le jeu", "&Nouvelle partie",
             "&Jour suivant", "&Affichage", "&Objectif", "&Meilleurs scores", "&Son", "&Patrimoine", "&Comment jouer",
             "&Banque", "&Emprunter", "&Rembourser l’emprunt", "À &propos…"},
            {"Achat d’actions", "Combien d’actions ", "à", "$ l’unité", "achetez-vous\u202f?   max.", "OK", "Annuler"},
            {"Non", "Oui"}},
        languagecase{"es",
                     "Bienvenido a Ca$hvale",
                     "Con tu mal historial crediticio, solo te pueden conceder un préstamo de 1000\u00a0$.\n"
                     "Recuerda devolverlo antes de que se te acaben los días.",
                     {"&Archivo", "&Guardar partida", "&Cargar partida", "&Salir del juego", "&Nueva partida",
                      "&Día siguiente", "&Ver", "&Objetivo", "&Mejores puntuaciones", "&Sonido", "&Patrimonio",
                      "&Cómo se juega", "&Banco", "&Pedir préstamo", "&Devolver préstamo", "Acerca &de…"},
                     {"Comprar acciones", "¿Cuántas acciones de ", "a", "$ cada una", "quieres comprar?   máx.",
                      "Aceptar", "Anular"},
                     {"No", "Sí"}}),
    [](const auto& info) { return std::string(info.param.language); });

// The key that Alt (in a menu, the key alone) presses for a menu text: the letter after its "&".
QString menukey(const QString& text) {
  const qsizetype at = text.indexOf(QLatin1Char('&'));
  return at < 0 || at + 1 >= text.size() ? QString() : text.mid(at + 1, 1).toUpper();
}

// Keys that clash, or texts with no key, among texts reached together: "key: text, text".
QStringList clashes(const QList<QAction*>& actions) {
  QMap<QString, QStringList> bykey;
  for (const QAction* action : actions)
    if (!action->isSeparator()) bykey[menukey(action->text())] << action->text();
  QStringList wrong;
  for (auto key = bykey.cbegin(); key != bykey.cend(); ++key)
    if (key.key().isEmpty() || key.value().size() > 1)
      wrong << (key.key().isEmpty() ? QString("no key") : key.key()) + ": " + key.value().join(", ");
  return wrong;
}

class MenuKeys : public testing::TestWithParam<const char*> {};

// Every menu title has its own Alt key, and every entry its own key inside its menu, in each language.
TEST_P(MenuKeys, AreUniqueInTheMenuBarAndInEveryMenu) {
  const translations chosen({GetParam()});
  shownmessagesandtunes out;
  cashvale::testkit::scriptedrandom random(0.9f);
  cashvale::testkit::heldsound sound;
  mainwindow window(out, out, sound, random, [] {});
  window.open();
  const QList<QAction*> titles = window.menuBar()->actions();
  ASSERT_GE(titles.size(), 4);
  EXPECT_EQ(clashes(titles), QStringList()) << "the menu bar";
  for (const QAction* title : titles)
    if (title->menu()) {
      EXPECT_EQ(clashes(title->menu()->actions()), QStringList()) << title->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuKeys, testing::Values("en", "de", "fr", "es"),
                         [](const auto& info) { return std::string(info.param); });

TEST(InEnglish, WindowsAndNotesAreTheGamesOwnWords) {
  for (const QStringList& asked : {QStringList{"en"}, QStringList{"C"}}) {
    const translations chosen(asked);
    shownmessagesandtunes out;
    cashvale::testkit::scriptedrandom random(0.9f);
    cashvale::testkit::heldsound sound;
    mainwindow window(out, out, sound, random, [] {});
    window.open();
    EXPECT_EQ(out.shown.first(), displaytext(welcomenote()));
    EXPECT_EQ(menutexts(window), QStringList({"&File", "&Save Game", "&Load Game", "E&xit Game", "&New Game",
                                              "Next &Day", "&View ", "&Objective", "&High Scores", "&Sound", "&Worth",
                                              "How to &Play", "&Bank", "&Get Loan", "&Pay Loan", "&About..."}));
    cashvale::testkit::namedchild<QAction>(window, "getloan")->trigger();
    EXPECT_EQ(out.shown.last(), QString("Because of your poor credit you can only be authorised for a $1000 loan.\n"
                                        "Remember to pay it back before your days run out."));
    cashvale::testkit::clickrow(cashvale::testkit::namedchild<QListWidget>(window, "List2"), 0);
    ASSERT_TRUE(window.currentbuywindow());
    EXPECT_EQ(buytexts(*window.currentbuywindow()),
              QStringList({"How Many Shares?", "How many shares of ", "at $", "each", "do you wish to buy?   max.",
                           "Ok", "Cancel"}));
  }
}

// Plays a few days of one game through the windows and saves it; the file's bytes.
QByteArray savedgameplayedin(const QString& language, const QString& folder) {
  const translations chosen({language});
  cashvale::testkit::loggingmessagesandtunes out;
  cashvale::testkit::scriptedrandom random(0.7f);
  cashvale::testkit::heldsound sound;
  mainwindow window(out, out, sound, random, [] {});
  window.open();
  cashvale::testkit::namedchild<QAction>(window, "getloan")->trigger();
  cashvale::testkit::clickrow(cashvale::testkit::namedchild<QListWidget>(window, "List2"), 2);
  if (buywindow* dialog = window.currentbuywindow()) {
    QTest::keyClicks(dialog->findChild<QLineEdit*>("howmany"), "7");
    QTest::keyClick(dialog->findChild<QLineEdit*>("howmany"), Qt::Key_Return);
  }
  for (int day = 0; day < 12; ++day)
    QTest::mouseClick(cashvale::testkit::namedchild<QWidget>(window, "Image1"), Qt::LeftButton);
  cashvale::testkit::clickrow(cashvale::testkit::namedchild<QListWidget>(window, "List1"), 2);
  cashvale::testkit::namedchild<QAction>(window, "save")->trigger();
  auto* save = cashvale::testkit::visiblewindow<savewindow>();
  if (!save) return {};
  const QString name = QDir(folder).filePath(language + ".sve");
  save->findChild<QLineEdit*>()->setText(name);
  QTest::mouseClick(save->findChild<QPushButton*>("actionbutton"), Qt::LeftButton);
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

TEST(SavedGame, IsTheSameFileInEveryLanguage) {
  QTemporaryDir folder;
  const QByteArray english = savedgameplayedin("en", folder.path());
  // Without this, two failed games would both give no bytes and count as equal.
  ASSERT_FALSE(english.isEmpty());
  for (const QString& language : languages)
    EXPECT_EQ(savedgameplayedin(language, folder.path()), english) << language.toStdString();
}

}  // namespace
