// The buy dialog on its own.
#include "ui/form2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "market/newgame.h"
#include "support/recordingnotices.h"
#include "ui/fonts.h"

using cashvale::testing::recordingnotices;
using cashvale::ui::Form2;

// Drives one buy dialog through its labels, input line and buttons, and checks the effect on the
// game state and on the recorded notices. Qt Test calls init before and cleanup after each test
// slot, so every test gets a new game, a fresh recorder and a new dialog. The dialog works on the
// state and recorder held here, so it has to be deleted before init replaces them.
class Form2Test : public QObject {
  Q_OBJECT

 private:
  cashvale::gamestate state;
  std::unique_ptr<recordingnotices> out;
  // Turns null by itself when the dialog is deleted, which is how the tests see that closing has
  // freed it.
  QPointer<Form2> dialog;
  QWidget owner;

  QString label(const char* name) { return dialog->findChild<QLabel*>(name)->text(); }
  QLineEdit* howmany() { return dialog->findChild<QLineEdit*>("howmany"); }
  void click(const char* button) { QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton); }

 private slots:
  void initTestCase() { cashvale::ui::installfontsubstitutions(); }

  void init() {
    out = std::make_unique<recordingnotices>();
    cashvale::newgame(state, *out);
    *out = recordingnotices();
    owner.show();
    dialog = new Form2(state, *out, &owner);
  }

  // A dialog that has already freed itself leaves a null pointer here, and deleting null does
  // nothing.
  void cleanup() { delete dialog.data(); }

  // The recorder is emptied after the new game is set up, so this single request comes from
  // building the dialog.
  void loadingPlaysTheMainTune() { QCOMPARE(out->mainplays, 1); }

  void showsTheRowAndTakesTheFocus() {
    state.mon = 1000;
    dialog->openbuy(4);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QString("How Many Shares?"));
    QCOMPARE(label("whichone"), QString("T "));
    QCOMPARE(label("a"), QString("47"));
    // 1000 of cash at a price of 47 buys 21.27 shares, rounded down to 21.
    QCOMPARE(label("max1"), QString("21"));
    QCOMPARE(howmany()->text(), QString());
    // Any of the three will do, because a platform may not make the dialog active. The last one
    // asks which child would have the focus if it were.
    QVERIFY(howmany()->hasFocus() || QApplication::focusWidget() == howmany() ||
            dialog->focusWidget() == howmany());
  }

  void secondOpenReplacesTheLabelsAndKeepsTheQuantity() {
    dialog->openbuy(1);
    QTest::keyClicks(howmany(), "7");
    dialog->openbuy(30);
    QCOMPARE(label("whichone"), QString("WMT"));
    QCOMPARE(howmany()->text(), QString("7"));
    QCOMPARE(dialog->row(), 30);
  }

  void okBuysAndCloses() {
    state.mon = 1000;
    dialog->openbuy(1);
    QTest::keyClicks(howmany(), "2.7");
    click("ok");
    // The 2.7 typed is cut to 2 shares. Row 1 is element 0 of the array, and 2 shares at 42 take
    // 84 from 1000, leaving 916.
    QCOMPARE(state.shares[0], 2.0);
    QCOMPARE(*state.mon, 916.0);
    // The deletion needs the event loop, so the check is repeated for a while instead of made
    // once.
    QTRY_VERIFY(dialog.isNull());
  }

  void cancelClosesWithNoChange() {
    state.mon = 1000;
    dialog->openbuy(1);
    QTest::keyClicks(howmany(), "5");
    click("cancel");
    QCOMPARE(*state.mon, 1000.0);
    QTRY_VERIFY(dialog.isNull());
  }

  void notANumberDoesNothing() {
    state.mon = 1000;
    dialog->openbuy(1);
    // Text that only starts with a number, and zero, are turned down like plain words: no
    // purchase, no message, and the input left as typed.
    for (const char* typed : {"", "abc", "5abc", "0"}) {
      howmany()->setText(typed);
      click("ok");
      QVERIFY(!dialog.isNull() && dialog->isVisible());
      QCOMPARE(howmany()->text(), QString(typed));
    }
    QVERIFY(out->notes.empty());
    QCOMPARE(*state.mon, 1000.0);
  }

  void wideMaximumIsNotCutOff() {
    state.mon = 1000000;
    dialog->openbuy(30);
    auto* max1 = dialog->findChild<QLabel*>("max1");
    // 1000000 / 35 is 28571.4, a five-digit maximum that needs more room than usual.
    QCOMPARE(max1->text(), QString("28571"));
    QVERIFY(max1->width() >= max1->sizeHint().width());
    QVERIFY(max1->geometry().right() < dialog->width());
  }

  void losingTheFocusToTheMainWindowPlaysTheMainTune() {
    dialog->openbuy(1);
    QApplication::setActiveWindow(dialog);
    // Read after the dialog has become active, so that only the switch to the owner is counted.
    const int before = out->mainplays;
    QApplication::setActiveWindow(&owner);
    QCOMPARE(out->mainplays, before + 1);
  }
};

// Supplies main with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source and not in a header.
QTEST_MAIN(Form2Test)
#include "form2_test.moc"
