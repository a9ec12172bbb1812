// The real message boxes and the end of the program once no window is visible.
#include "ui/messageboxes.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/programend.h"

using namespace cashvale::ui;

namespace {

// Looks at the message box once it is up, then presses one of its buttons.
void whenboxopens(std::function<void(QMessageBox*)> inspect, QMessageBox::StandardButton press) {
  QTimer::singleShot(0, [inspect, press] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) qFatal("no message box is open");
    inspect(box);
    box->button(press)->click();
  });
}

QStringList buttonorder(QMessageBox* box) {
  auto* buttons = box->findChild<QDialogButtonBox*>();
  QList<QPushButton*> pushed = buttons->findChildren<QPushButton*>();
  std::sort(pushed.begin(), pushed.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
  QStringList texts;
  for (QPushButton* button : pushed) texts << button->text().remove('&');
  return texts;
}

}  // namespace

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void noteHasTheGamesTitleNoIconAndLineBreaks() {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Warning;
    QStringList buttons;
    whenboxopens(
        [&](QMessageBox* box) {
          title = box->windowTitle();
          text = box->text();
          icon = box->icon();
          buttons = buttonorder(box);
        },
        QMessageBox::Ok);
    shownotebox(nullptr, "Congratulations you have met objective #1\r\nYou now must make $10,000 & more");
    QCOMPARE(title, QString("ca$hvale"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(text, QString("Congratulations you have met objective #1\nYou now must make $10,000 & more"));
    QCOMPARE(buttons, QStringList({"OK"}));
  }

  void questionPutsYesFirstAndMakesItTheDefault() {
    QStringList buttons;
    bool yesisdefault = false;
    whenboxopens(
        [&](QMessageBox* box) {
          buttons = buttonorder(box);
          yesisdefault = box->defaultButton() == box->button(QMessageBox::Yes);
        },
        QMessageBox::Yes);
    QVERIFY(askyesnobox(nullptr, "Are you sure you want to quit?"));
    QCOMPARE(buttons, QStringList({"Yes", "No"}));
    QVERIFY(yesisdefault);
  }

  void questionAnswersNo() {
    whenboxopens([](QMessageBox*) {}, QMessageBox::No);
    QVERIFY(!askyesnobox(nullptr, "Do you wish to play again?"));
  }

  void leadingBlanksAreKept() {
    QString text;
    whenboxopens([&](QMessageBox* box) { text = box->text(); }, QMessageBox::Ok);
    shownotebox(nullptr, "   Welcome");
    QCOMPARE(text, QString("   Welcome"));
  }

  void programEndsOnlyWhenNoWindowIsVisible() {
    int ends = 0;
    programend end([&] { ++ends; });
    QWidget main, side;
    main.show();
    side.show();
    main.close();
    QTest::qWait(10);
    QCOMPARE(ends, 0);  // the side window still shows
    QWidget hiddenafteruse;
    hiddenafteruse.show();
    hiddenafteruse.hide();
    side.close();
    QTRY_COMPARE(ends, 1);
  }

  void closingAndReopeningAWindowDoesNotEndTheProgram() {
    int ends = 0;
    programend end([&] { ++ends; });
    QWidget main;
    main.show();
    main.close();
    main.show();
    QTest::qWait(20);
    QCOMPARE(ends, 0);
    main.close();
    QTRY_COMPARE(ends, 1);
  }
};

QTEST_MAIN(MessageBoxTest)
#include "messageboxes_test.moc"
