// The buy dialog on its own.
#include "ui/buywindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "market/newgame.h"
#include "support/recordingnotices.h"
#include "ui/fonts.h"

using cashvale::testing::recordingnotices;
using cashvale::ui::buywindow;

class Form2Test : public QObject {
  Q_OBJECT

 private:
  cashvale::gamestate state;
  std::unique_ptr<recordingnotices> out;
  QPointer<buywindow> dialog;
  QWidget owner;

  QString label(const char* name) { return dialog->findChild<QLabel*>(name)->text(); }
  QLineEdit* quantity() { return dialog->findChild<QLineEdit*>("howmany"); }
  void click(const char* button) { QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton); }

 private slots:
  void initTestCase() { cashvale::ui::installfontsubstitutions(); }

  void init() {
    out = std::make_unique<recordingnotices>();
    cashvale::newgame(state, *out, *out);
    *out = recordingnotices();
    owner.show();
    dialog = new buywindow(state, *out, *out, &owner);
  }

  void cleanup() { delete dialog.data(); }

  void loadingPlaysTheMainTune() { QCOMPARE(out->mainplays, 1); }

  void showsTheRowAndTakesTheFocus() {
    state.cash = 1000;
    dialog->openbuy(4);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QString("How Many Shares?"));
    QCOMPARE(label("whichone"), QString("T "));
    QCOMPARE(label("a"), QString("47"));
    QCOMPARE(label("max1"), QString("21"));
    QCOMPARE(quantity()->text(), QString());
    QVERIFY(quantity()->hasFocus() || QApplication::focusWidget() == quantity() ||
            dialog->focusWidget() == quantity());
  }

  void secondOpenReplacesTheLabelsAndKeepsTheQuantity() {
    dialog->openbuy(1);
    QTest::keyClicks(quantity(), "7");
    dialog->openbuy(30);
    QCOMPARE(label("whichone"), QString("WMT"));
    QCOMPARE(quantity()->text(), QString("7"));
    QCOMPARE(dialog->row(), 30);
  }

  void okBuysAndCloses() {
    state.cash = 1000;
    dialog->openbuy(1);
    QTest::keyClicks(quantity(), "2.7");
    click("ok");
    QCOMPARE(state.shares[0], 2.0);
    QCOMPARE(*state.cash, 916.0);
    QTRY_VERIFY(dialog.isNull());
  }

  void cancelClosesWithNoChange() {
    state.cash = 1000;
    dialog->openbuy(1);
    QTest::keyClicks(quantity(), "5");
    click("cancel");
    QCOMPARE(*state.cash, 1000.0);
    QTRY_VERIFY(dialog.isNull());
  }

  void notANumberDoesNothing() {
    state.cash = 1000;
    dialog->openbuy(1);
    for (const char* typed : {"", "abc", "5abc", "0"}) {
      quantity()->setText(typed);
      click("ok");
      QVERIFY(!dialog.isNull() && dialog->isVisible());
      QCOMPARE(quantity()->text(), QString(typed));
    }
    QVERIFY(out->notes.empty());
    QCOMPARE(*state.cash, 1000.0);
  }

  void wideMaximumIsNotCutOff() {
    state.cash = 1000000;
    dialog->openbuy(30);
    auto* maxshares = dialog->findChild<QLabel*>("max1");
    QCOMPARE(maxshares->text(), QString("28571"));
    QVERIFY(maxshares->width() >= maxshares->sizeHint().width());
    QVERIFY(maxshares->geometry().right() < dialog->width());
  }

  void losingTheFocusToTheMainWindowPlaysTheMainTune() {
    dialog->openbuy(1);
    QApplication::setActiveWindow(dialog);
    const int before = out->mainplays;
    QApplication::setActiveWindow(&owner);
    QCOMPARE(out->mainplays, before + 1);
  }
};

QTEST_MAIN(Form2Test)
#include "buywindow_test.moc"
