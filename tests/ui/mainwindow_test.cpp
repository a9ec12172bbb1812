// The main window driven through its real widgets.
#include "ui/mainwindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "support/recordingnotices.h"
#include "support/scriptedrandom.h"
#include "ui/about.h"
#include "ui/clickablepicture.h"
#include "ui/credits.h"
#include "ui/fonts.h"
#include "ui/buywindow.h"
#include "ui/loadwindow.h"
#include "ui/savewindow.h"
#include "windowtesting.h"

using cashvale::testing::clickrow;
using cashvale::testing::lineof;
using cashvale::testing::recordingnotices;
using cashvale::testing::scriptedrandom;
using cashvale::ui::mainwindow;
using cashvale::ui::buywindow;

class Form1Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<recordingnotices> out;
  std::unique_ptr<scriptedrandom> random;
  std::unique_ptr<mainwindow> window;
  int ended = 0;

  template <class Widget>
  Widget* child(const char* name) {
    auto* found = window->findChild<Widget*>(name);
    if (!found) qFatal("no widget %s", name);
    return found;
  }
  QString text(const char* shown) { return child<QWidget>(shown)->property("text").toString(); }
  void clickpicture() { QTest::mouseClick(child<cashvale::ui::clickablepicture>("Image1"), Qt::LeftButton); }
  void trigger(const char* action) { child<QAction>(action)->trigger(); }

 private slots:
  void initTestCase() { cashvale::ui::installfontsubstitutions(); }

  void init() {
    out = std::make_unique<recordingnotices>();
    random = std::make_unique<scriptedrandom>(0.9f);
    ended = 0;
    window = std::make_unique<mainwindow>(*out, *out, *random, [this] { ++ended; });
    window->open();
  }

  void cleanup() { window.reset(); }

  void opensOnANewGame() {
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Ca$hvale"));
    QCOMPARE(lineof(child<QPlainTextEdit>("newprice"), 1), QString(" 42"));
    QCOMPARE(lineof(child<QPlainTextEdit>("lastprice"), 30), QString(" 35"));
    QCOMPARE(lineof(child<QPlainTextEdit>("text1"), 4), QString("T "));
    QCOMPARE(lineof(child<QPlainTextEdit>("stock"), 17), QString("International Business Machines"));
    QCOMPARE(text("mon"), QString());
    QCOMPARE(text("svalue"), QString());
    QCOMPARE(text("daysleft"), QString("100"));
    QCOMPARE(out->notes.size(), std::size_t(1));
    QVERIFY(out->notes[0].find("Welcome to Ca$hvale") != std::string::npos);
    QCOMPARE(out->mainplays, 1);
  }

  void pictureAdvancesADay() {
    clickpicture();
    QCOMPARE(random->draws, 41);
    QCOMPARE(text("daysleft"), QString("99"));
    // Every factor draw is 0.9: group 4 moves by trunc(0.9 x 12.3 - 4) = 7.
    QCOMPARE(lineof(child<QPlainTextEdit>("newprice"), 1), QString(" 49"));
    QCOMPARE(lineof(child<QPlainTextEdit>("changeofprice"), 1), QString(" 7"));
    QCOMPARE(text("svalue"), QString("0"));
  }

  void sellListSellsOnClickAndOnArrowKeys() {
    window->state().shares[0] = 10;
    window->state().shares[1] = 2;
    window->state().cash = 0;
    auto* List1 = child<QListWidget>("List1");
    clickrow(List1, 0);
    QCOMPARE(text("mon"), QString("420"));
    QCOMPARE(window->state().shares[0], 0.0);
    QCOMPARE(out->mainplays, 2);  // the new game, then one sale for one click
    QTest::keyClick(List1, Qt::Key_Down);
    QCOMPARE(text("mon"), QString("578"));  // 420 + 2 x 79
    QCOMPARE(lineof(child<QPlainTextEdit>("numberofshares"), 2), QString(" 0"));
    QCOMPARE(out->mainplays, 3);
  }

  void clickOnTheSelectedRowSellsAgain() {
    auto* List1 = child<QListWidget>("List1");
    clickrow(List1, 5);
    window->state().shares[5] = 3;
    window->state().cash = 0;
    clickrow(List1, 5);
    QCOMPARE(text("mon"), QString("174"));  // 3 x 58
    QCOMPARE(out->mainplays, 3);
  }

  void buyListOpensTheDialogAndEnterBuys() {
    window->state().cash = 1000;
    clickrow(child<QListWidget>("List2"), 0);
    buywindow* dialog = window->currentbuywindow();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->findChild<QLabel*>("whichone")->text(), QString("ALD"));
    QCOMPARE(dialog->findChild<QLabel*>("max1")->text(), QString("23"));
    auto* quantity = dialog->findChild<QLineEdit*>("howmany");
    QTest::keyClicks(quantity, "23");
    QTest::keyClick(quantity, Qt::Key_Return);
    QCOMPARE(text("mon"), QString("34"));
    QCOMPARE(text("svalue"), QString("966"));
    QCOMPARE(lineof(child<QPlainTextEdit>("numberofshares"), 1), QString(" 23"));
    QTRY_VERIFY(!window->currentbuywindow());  // closed and deleted
  }

  void buyDialogRefusesWithTheNoteAndStaysOpen() {
    window->state().cash = 1000;
    QTest::keyClick(child<QListWidget>("List2"), Qt::Key_Down);  // keyboard selection of row 1
    buywindow* dialog = window->currentbuywindow();
    QVERIFY(dialog);
    auto* quantity = dialog->findChild<QLineEdit*>("howmany");
    QTest::keyClicks(quantity, "24");
    QTest::keyClick(quantity, Qt::Key_Enter);
    QCOMPARE(out->notes.back(), std::string("You don't have enouph money."));
    QCOMPARE(text("mon"), QString("1000"));
    QVERIFY(window->currentbuywindow() && window->currentbuywindow()->isVisible());
    QCOMPARE(quantity->text(), QString("24"));
  }

  void exitGameAsksAndNoKeepsTheGame() {
    clickpicture();
    out->answers = {false};
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(out->questions.size(), std::size_t(1));
    QCOMPARE(out->questions[0], std::string("Are you sure you want to quit?"));
    QCOMPARE(ended, 0);
    QCOMPARE(text("daysleft"), QString("99"));
    out->answers = {true};
    trigger("exitgame");
    QCOMPARE(ended, 1);
  }

  void columnClickPlaysTheTuneAndChangesNothing() {
    for (const char* name : {"text1", "stock", "lastprice", "newprice", "changeofprice", "numberofshares"}) {
      const int before = out->mainplays;
      auto* column = child<QPlainTextEdit>(name);
      const QString shown = column->toPlainText();
      QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
      QCOMPARE(out->mainplays, before + 1);
      QCOMPARE(column->toPlainText(), shown);
    }
    QCOMPARE(text("daysleft"), QString("100"));
    QCOMPARE(out->notes.size(), std::size_t(1));
  }

  void menusCarryTheirTitlesAndShortcuts() {
    QStringList titles;
    for (QAction* entry : window->menuBar()->actions()) titles << entry->text();
    QCOMPARE(titles, QStringList({"&File", "&View ", "&Bank", "&About..."}));
    QCOMPARE(child<QAction>("save")->shortcut(), QKeySequence("Ctrl+S"));
    QCOMPARE(child<QAction>("load")->shortcut(), QKeySequence("Ctrl+L"));
    QCOMPARE(child<QAction>("exitgame")->text(), QString("E&xit Game"));
  }

  void bankMenuLendsAndTheViewMenuTellsTheObjective() {
    trigger("getloan");
    QCOMPARE(text("mon"), QString("1000"));
    trigger("objective");
    QVERIFY(out->notes.back().rfind("Your objective is to get $2000", 0) == 0);
    trigger("payloan");
    QCOMPARE(out->notes.back(),
             std::string("You don't have enouph money to pay back you loan with intrest ($1150)."));
  }

  void boardUsesTheStandInFontsAndFitsItsLabels() {
    QCOMPARE(QFontInfo(child<QWidget>("newprice")->font()).family(), QString("Liberation Sans"));
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;
      QVERIFY2(label->sizeHint().width() <= label->width() + 1 || label->wordWrap(), qPrintable(label->text()));
      QVERIFY2(label->heightForWidth(label->width()) <= label->height() || !label->wordWrap(),
               qPrintable(label->text()));
    }
  }

  void pictureIsDrawnForTheScreensPixelRatio() {
    auto* picture = child<cashvale::ui::clickablepicture>("Image1");
    picture->grab();  // paints it
    const qreal ratio = picture->devicePixelRatioF();
    QCOMPARE(picture->shown().devicePixelRatio(), ratio);
    QCOMPARE(picture->shown().size(), (QSizeF(66, 59) * ratio).toSize());
    QVERIFY(picture->contentsRect().width() >= 66 && picture->contentsRect().height() >= 59);
  }

  void listRowsLineUpWithTheColumns() {
    auto* List1 = child<QListWidget>("List1");
    auto* column = child<QPlainTextEdit>("newprice");
    const int listpitch = List1->visualItemRect(List1->item(1)).top() - List1->visualItemRect(List1->item(0)).top();
    const int columnpitch = column->cursorRect(QTextCursor(column->document()->findBlockByNumber(1))).top() -
                            column->cursorRect(QTextCursor(column->document()->firstBlock())).top();
    QCOMPARE(listpitch, columnpitch);
    QVERIFY(List1->visualItemRect(List1->item(29)).bottom() < List1->viewport()->height());
  }

  void lastDayWarnsAndDayZeroEndsThePeriod() {
    window->state().daysleft = 2;
    clickpicture();
    QCOMPARE(out->notes.back(),
             std::string("You only have 1 day left be sure you have enouph money in cash to meet your objective."));
    QCOMPARE(text("daysleft"), QString("1"));
    out->answers = {false};
    clickpicture();
    QCOMPARE(out->questions.size(), std::size_t(1));
    QCOMPARE(ended, 1);
  }

  void playAgainReopensTheWindowOnAFreshGame() {
    window->state().daysleft = 1;
    window->state().factors.group1 = 7.0f;
    child<QListWidget>("List1")->setCurrentRow(3);
    out->answers = {true};
    clickpicture();
    QCOMPARE(ended, 0);
    QVERIFY(window->isVisible());
    QCOMPARE(text("daysleft"), QString("100"));
    QCOMPARE(lineof(child<QPlainTextEdit>("changeofprice"), 1), QString(" 0"));
    QCOMPARE(child<QListWidget>("List1")->currentRow(), -1);
    QCOMPARE(out->notes.back().find("Welcome to Ca$hvale") != std::string::npos, true);
    QVERIFY(window->state().factors.group1.has_value());  // the factors outlive the game
  }

  void victoryOpensTheCreditsThenTellsThenCloses() {
    window->state().daysleft = 1;
    window->state().level = 3;
    window->state().cash = 50000;
    clickpicture();
    auto* roll = cashvale::testing::visiblewindow<cashvale::ui::credits>();
    QVERIFY(roll);
    QCOMPARE(roll->windowTitle(), QString("Ca$hvale"));
    QVERIFY(!roll->isModal());
    QCOMPARE(out->notes.back(),
             std::string("Congratualtions you have beaten this version of Ca$hvale!!!  Check for a new version with "
                         "more levels."));
    QVERIFY(!window->isVisible());
    QCOMPARE(ended, 0);  // the roll stays until the player closes it
    roll->close();
    QTRY_VERIFY(!cashvale::testing::visiblewindow<cashvale::ui::credits>());
  }

  void aboutShowsAndComesBackUnchanged() {
    trigger("menuabout");
    auto* shown = cashvale::testing::visiblewindow<cashvale::ui::about>();
    QVERIFY(shown);
    QVERIFY(!shown->isModal());
    QVERIFY(window->isVisible());
    shown->closebutton()->click();
    QVERIFY(!shown->isVisible());
    trigger("menuabout");
    QCOMPARE(cashvale::testing::visiblewindow<cashvale::ui::about>(), shown);
  }

  void saveThenLoadThroughTheFileMenuShowsTheSavedGame() {
    QTemporaryDir folder;
    const QString name = QDir(folder.path()).filePath("game.sve");
    window->state().cash = 1234;
    window->state().shares[0] = 5;
    trigger("save");
    auto* save = cashvale::testing::visiblewindow<cashvale::ui::savewindow>();
    QVERIFY(save);
    QVERIFY(window->isVisible());
    save->findChild<QLineEdit*>()->setText(name);
    QTest::mouseClick(save->findChild<QPushButton*>("actionbutton"), Qt::LeftButton);
    QTRY_VERIFY(!save->isVisible());
    QVERIFY(QFileInfo::exists(name));

    clickpicture();  // the game moves on: cash spent, prices moved
    window->state().cash = 1;
    window->showstate();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    auto* load = cashvale::testing::visiblewindow<cashvale::ui::loadwindow>();
    QVERIFY(load);
    load->findChild<QLineEdit*>()->setText(name);
    QTest::mouseClick(load->findChild<QPushButton*>("actionbutton"), Qt::LeftButton);
    QTRY_VERIFY(!load->isVisible());
    QCOMPARE(text("mon"), QString("1234"));
    QCOMPARE(text("daysleft"), QString("100"));
    QCOMPARE(text("svalue"), QString("210"));
    QCOMPARE(lineof(child<QPlainTextEdit>("numberofshares"), 1), QString(" 5"));
  }

  void promotionKeepsPlaying() {
    window->state().daysleft = 1;
    window->state().cash = 2000;
    clickpicture();
    QVERIFY(window->isVisible());
    QCOMPARE(text("daysleft"), QString("150"));
    QVERIFY(out->notes.back().rfind("Congratulations you have met objective #1", 0) == 0);
  }
};

QTEST_MAIN(Form1Test)
#include "mainwindow_test.moc"
