// The tune player starts after the first paint, and no request made before is lost.
#include "ui/deferredtunes.h"

#include <QTest>
#include <QWidget>

using cashvale::sound::tune;
using cashvale::ui::deferredtunes;

class DeferredTunesTest : public QObject {
  Q_OBJECT

 private:
  // A player with no audio driver and no files: only its requests are looked at.
  static std::unique_ptr<cashvale::sound::tuneplayer> silentplayer() {
    cashvale::sound::playerconfig config;
    config.offline = true;
    return std::make_unique<cashvale::sound::tuneplayer>(config);
  }

 private slots:
  void startsOnlyAfterTheFirstPaintAndKeepsTheLastRequest() {
    int made = 0;
    deferredtunes tunes([&] {
      ++made;
      return silentplayer();
    });
    QWidget window;
    tunes.startafterfirstpaint(&window);
    tunes.playvictory();
    tunes.playmain();
    QTest::qWait(deferredtunes::startdelay + 50);
    QCOMPARE(made, 0);  // nothing painted yet
    window.show();
    QTRY_VERIFY(tunes.player());
    QCOMPARE(made, 1);
    QCOMPARE(tunes.player()->requested(), tune::main);
    window.update();
    QTest::qWait(deferredtunes::startdelay + 50);
    QCOMPARE(made, 1);  // once only
  }

  void requestsAfterTheStartGoStraightToThePlayer() {
    deferredtunes tunes(silentplayer);
    QWidget window;
    tunes.startafterfirstpaint(&window);
    window.show();
    QTRY_VERIFY(tunes.player());
    QCOMPARE(tunes.player()->requested(), tune::none);
    tunes.playvictory();
    QCOMPARE(tunes.player()->requested(), tune::victory);
  }
};

QTEST_MAIN(DeferredTunesTest)
#include "deferredtunes_test.moc"
