// The task-bar hint is an X11 request: on any other platform it is skipped, saying nothing.
#include "ui/windowhints.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

using namespace cashvale::ui;

namespace {

QStringList messages;

void keepmessage(QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; }

}  // namespace

class windowhints_test : public QObject {
  Q_OBJECT

 private slots:
  void init() { messages.clear(); }

  void skippedwithoutx_data() {
    QTest::addColumn<bool>("shown");
    QTest::newRow("before the window is shown") << false;
    QTest::newRow("while it is on screen") << true;
  }

  void skippedwithoutx() {
    QFETCH(bool, shown);
    QVERIFY(QGuiApplication::platformName() != "xcb");
    QWidget window;
    if (shown) {
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    const QtMessageHandler previous = qInstallMessageHandler(keepmessage);
    const bool asked = leaveoutoftaskbar(&window);
    qInstallMessageHandler(previous);
    QVERIFY(!asked);
    QCOMPARE(messages, QStringList());
  }

  void nowindow() { QVERIFY(!leaveoutoftaskbar(nullptr)); }
};

QTEST_MAIN(windowhints_test)
#include "windowhints_test.moc"
