// The tune player starts after the first paint, and no request made before is lost.
#include "ui/deferredtunes.h"

#include <QTest>
#include <QWidget>
#include <vector>

using cashvale::ui::deferredtunes;

namespace {

// Records the requests that reach it.
class recordingtunes : public cashvale::sound::tunes {
 public:
  explicit recordingtunes(std::vector<const char*>& heard) : heard_(heard) {}
  void playmain() override { heard_.push_back("main"); }
  void playvictory() override { heard_.push_back("victory"); }

 private:
  std::vector<const char*>& heard_;
};

}  // namespace

class DeferredTunesTest : public QObject {
  Q_OBJECT

 private slots:
  void startsOnlyAfterTheFirstPaintAndPlaysTheLastRequest() {
    int made = 0;
    std::vector<const char*> heard;
    deferredtunes tunes([&] {
      ++made;
      return std::make_unique<recordingtunes>(heard);
    });
    QWidget window;
    tunes.startafterfirstpaint(&window);
    tunes.playvictory();
    tunes.playmain();
    QTest::qWait(deferredtunes::startdelay + 50);
    QCOMPARE(made, 0);  // nothing painted yet
    window.show();
    QTRY_VERIFY(tunes.started());
    QCOMPARE(made, 1);
    QCOMPARE(heard, std::vector<const char*>({"main"}));
    tunes.playvictory();
    QCOMPARE(heard, std::vector<const char*>({"main", "victory"}));
    window.update();
    QTest::qWait(deferredtunes::startdelay + 50);
    QCOMPARE(made, 1);  // once only
  }

  void withoutAPlayerTheGameIsSilent() {
    deferredtunes tunes([] { return std::unique_ptr<cashvale::sound::tunes>(); });
    QWidget window;
    tunes.startafterfirstpaint(&window);
    tunes.playmain();
    window.show();
    QTRY_VERIFY(tunes.started());
    QVERIFY(!tunes.player());
    tunes.playmain();
    tunes.playvictory();
  }
};

QTEST_MAIN(DeferredTunesTest)
#include "deferredtunes_test.moc"
