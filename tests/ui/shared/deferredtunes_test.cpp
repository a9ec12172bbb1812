// The tune player starts after the first paint, and no request made before is lost.
#include "ui/shared/deferredtunes.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

#include "devkit/paintcounter.h"
#include "support/loggingmessagesandtunes.h"
#include "support/scriptedrandom.h"
#include "ui/mainwindow.h"
#include "ui/shared/soundsetting.h"

using cashvale::testkit::paintcounter;
using cashvale::ui::deferredtunes;

namespace {

// Records the requests that reach it; loaded at once and heard.
class loggingtunes : public cashvale::loadingtunes {
 public:
  explicit loggingtunes(std::vector<const char*>& heard) : heard_(heard) {}
  void playmain() override { heard_.push_back("main"); }
  void playvictory() override { heard_.push_back("victory"); }
  bool loading() const override { return false; }
  bool audible() const override { return true; }
  void hush() override { heard_.push_back("hush"); }

 private:
  std::vector<const char*>& heard_;
};

// Lets events run until a timer of the player's start delay, set now, has
// fired: a start the last paint asked for, set before it with the same
// delay, has come by then.
void runpaststartdelay() {
  bool passed = false;
  QTimer::singleShot(deferredtunes::startdelay, [&] { passed = true; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return passed; }, 10000));
}

// Lets events run until the player has been started, a few seconds at most.
bool startedsoon(const deferredtunes& tunes) {
  for (int i = 0; i < 500 && !tunes.started(); ++i) QTest::qWait(10);
  return tunes.started();
}

TEST(DeferredTunes, StartsOnlyAfterTheFirstPaintAndPlaysTheLastRequest) {
  int made = 0;
  std::vector<const char*> heard;
  deferredtunes tunes([&] {
    ++made;
    return std::make_unique<loggingtunes>(heard);
  });
  QWidget window;
  tunes.startafterfirstpaint(&window);
  tunes.playvictory();
  tunes.playmain();
  runpaststartdelay();
  EXPECT_EQ(made, 0);  // nothing painted yet
  window.show();
  ASSERT_TRUE(startedsoon(tunes));
  EXPECT_EQ(made, 1);
  EXPECT_EQ(heard, std::vector<const char*>({"main"}));
  tunes.playvictory();
  EXPECT_EQ(heard, std::vector<const char*>({"main", "victory"}));
  paintcounter counter(&window);
  window.update();
  ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 10000));
  runpaststartdelay();
  EXPECT_EQ(made, 1);  // once only
}

// Through the tunes interface the rules see, as the message boxes pass requests on.
TEST(DeferredTunes, PassesRequestsOnThroughTheTunesInterface) {
  std::vector<const char*> heard;
  deferredtunes deferred([&] { return std::make_unique<loggingtunes>(heard); });
  QWidget window;
  deferred.startafterfirstpaint(&window);
  window.show();
  ASSERT_TRUE(startedsoon(deferred));
  cashvale::tunes& tunes = deferred;
  tunes.playvictory();
  tunes.playmain();
  EXPECT_EQ(heard, std::vector<const char*>({"victory", "main"}));
}

TEST(DeferredTunes, WithoutAPlayerTheGameIsSilentUntilSoundIsTurnedOnAgain) {
  int made = 0;
  deferredtunes tunes([&] {
    ++made;
    return std::unique_ptr<cashvale::loadingtunes>();
  });
  QWidget window;
  tunes.startafterfirstpaint(&window);
  tunes.playmain();
  window.show();
  ASSERT_TRUE(startedsoon(tunes));
  EXPECT_FALSE(tunes.player());
  // Requests never try again: the credits roll asks at every tick.
  tunes.playmain();
  tunes.playvictory();
  paintcounter counter(&window);
  window.update();
  ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 10000));
  runpaststartdelay();
  EXPECT_EQ(made, 1);
  EXPECT_FALSE(tunes.player());
  // The player turning the sound off and on again does.
  tunes.setsound(false);
  tunes.setsound(true);
  EXPECT_EQ(made, 2);
}

// A player that says when it is let go: letting it go stops what it plays.
class stoppingtunes : public loggingtunes {
 public:
  stoppingtunes(std::vector<const char*>& heard, int& stopped) : loggingtunes(heard), stopped_(stopped) {}
  ~stoppingtunes() override { ++stopped_; }

 private:
  int& stopped_;
};

TEST(DeferredTunes, SoundOffBeforeTheStartMakesNoPlayerUntilItIsOn) {
  int made = 0;
  std::vector<const char*> heard;
  deferredtunes tunes([&] {
    ++made;
    return std::make_unique<loggingtunes>(heard);
  });
  tunes.setsound(false);
  QWidget window;
  tunes.startafterfirstpaint(&window);
  tunes.playmain();
  window.show();
  ASSERT_TRUE(startedsoon(tunes));
  tunes.playvictory();
  EXPECT_EQ(made, 0);  // the sound module is not even loaded
  EXPECT_TRUE(heard.empty());
  tunes.setsound(true);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(heard.empty());  // what was asked while silent is not played later
  tunes.playmain();
  EXPECT_EQ(heard, std::vector<const char*>({"main"}));
}

TEST(DeferredTunes, SoundOffStopsAPlayingTuneAtOnceAndOnAgainPlaysTheNextRequest) {
  int made = 0, stopped = 0;
  std::vector<const char*> heard;
  deferredtunes tunes([&] {
    ++made;
    return std::make_unique<stoppingtunes>(heard, stopped);
  });
  QWidget window;
  tunes.startafterfirstpaint(&window);
  window.show();
  ASSERT_TRUE(startedsoon(tunes));
  tunes.playvictory();
  tunes.setsound(false);
  EXPECT_EQ(stopped, 1);  // at once, not at some later turn of the event loop
  EXPECT_EQ(tunes.player(), nullptr);
  tunes.playmain();
  tunes.playvictory();
  EXPECT_EQ(heard, std::vector<const char*>({"victory"}));
  tunes.setsound(false);  // off again changes nothing
  tunes.setsound(true);
  EXPECT_EQ(made, 2);
  tunes.playmain();
  EXPECT_EQ(heard, std::vector<const char*>({"victory", "main"}));
}

// What the slow fake players share with the test: how many were made and live at
// once, whether their loading is over, and what reached them.
struct playerpool {
  int made = 0, alive = 0, mostalive = 0;
  bool loadingover = false;
  bool heard = true;  // a loaded player is audible
  std::vector<const char*> requests;
};

class slowtunes : public cashvale::loadingtunes {
 public:
  explicit slowtunes(playerpool& pool) : pool_(pool) {
    ++pool_.made;
    pool_.mostalive = std::max(pool_.mostalive, ++pool_.alive);
  }
  ~slowtunes() override { --pool_.alive; }
  void playmain() override { pool_.requests.push_back("main"); }
  void playvictory() override { pool_.requests.push_back("victory"); }
  bool loading() const override { return !pool_.loadingover; }
  bool audible() const override { return pool_.loadingover && pool_.heard; }
  void hush() override { pool_.requests.push_back("hush"); }

 private:
  playerpool& pool_;
};

// A player made from the pool after the first paint, as the program starts it.
struct startedtunes {
  explicit startedtunes(playerpool& pool) : tunes([&pool] { return std::make_unique<slowtunes>(pool); }) {
    tunes.startafterfirstpaint(&window);
    window.show();
  }
  deferredtunes tunes;
  QWidget window;
};

TEST(SoundSwitching, FastTogglingKeepsOnePlayerAndEndsInTheStateLastAskedFor) {
  struct togglecase {
    const char* name;
    int toggles;  // off and on again, this many times
    bool endoff;  // then off once more
  };
  for (const togglecase c : {togglecase{.name = "ending on", .toggles = 100, .endoff = false},
                             togglecase{.name = "ending off", .toggles = 100, .endoff = true},
                             togglecase{.name = "once, ending off", .toggles = 0, .endoff = true}}) {
    SCOPED_TRACE(c.name);
    playerpool pool;
    startedtunes started(pool);
    deferredtunes& tunes = started.tunes;
    ASSERT_TRUE(startedsoon(tunes));
    ASSERT_EQ(pool.alive, 1);
    for (int i = 0; i < c.toggles; ++i) {
      tunes.setsound(false);
      tunes.setsound(true);
      QCoreApplication::processEvents();
    }
    if (c.endoff) tunes.setsound(false);
    EXPECT_EQ(pool.made, 1);  // the one still loading is taken back every time
    pool.loadingover = true;
    if (c.endoff) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return pool.alive == 0; }, 10000))
          << "the player let go while it loaded was never dropped";
      EXPECT_EQ(tunes.player(), nullptr);
      tunes.playmain();
      EXPECT_EQ(std::count(pool.requests.begin(), pool.requests.end(), std::string_view("main")), 0);
    } else {
      runpaststartdelay();  // time enough for a player let go to be dropped
      EXPECT_EQ(pool.alive, 1);
      ASSERT_NE(tunes.player(), nullptr);
      tunes.playmain();
      ASSERT_FALSE(pool.requests.empty());
      EXPECT_STREQ(pool.requests.back(), "main");
    }
    EXPECT_EQ(pool.mostalive, 1);
  }
}

TEST(SoundSwitching, OffWhileLoadingHushesThePlayerAndDropsItOnceLoaded) {
  playerpool pool;
  startedtunes started(pool);
  deferredtunes& tunes = started.tunes;
  ASSERT_TRUE(startedsoon(tunes));
  tunes.playmain();
  tunes.setsound(false);
  EXPECT_EQ(pool.requests, std::vector<const char*>({"main", "hush"}));  // it will start nothing once loaded
  EXPECT_EQ(pool.alive, 1);
  EXPECT_EQ(tunes.player(), nullptr);
  tunes.playvictory();
  EXPECT_EQ(pool.requests.size(), std::size_t(2));
  runpaststartdelay();
  EXPECT_EQ(pool.alive, 1);  // never dropped while it loads
  pool.loadingover = true;
  EXPECT_TRUE(QTest::qWaitFor([&] { return pool.alive == 0; }, 10000)) << "still kept once loaded";
}

TEST(SoundSwitching, APlayerThatCameOutSilentIsTriedAgainWhenSoundIsOnAgain) {
  struct retrycase {
    const char* name;
    bool loadedbeforeoff;  // else off comes while it loads, and it finishes before on
    bool heard;
    int made;  // players made in all, the first included
  };
  for (const retrycase c : {
           retrycase{.name = "silent, let go at once", .loadedbeforeoff = true, .heard = false, .made = 2},
           retrycase{.name = "silent, let go while loading", .loadedbeforeoff = false, .heard = false, .made = 2},
           retrycase{.name = "heard, let go while loading", .loadedbeforeoff = false, .heard = true, .made = 1},
           retrycase{.name = "heard, let go at once", .loadedbeforeoff = true, .heard = true, .made = 2},
       }) {
    SCOPED_TRACE(c.name);
    playerpool pool;
    pool.heard = c.heard;
    pool.loadingover = c.loadedbeforeoff;
    startedtunes started(pool);
    deferredtunes& tunes = started.tunes;
    ASSERT_TRUE(startedsoon(tunes));
    tunes.setsound(false);
    EXPECT_EQ(pool.alive, c.loadedbeforeoff ? 0 : 1);
    pool.loadingover = true;
    tunes.setsound(true);
    EXPECT_EQ(pool.made, c.made);
    EXPECT_EQ(pool.alive, 1);
    EXPECT_EQ(pool.mostalive, 1);
    ASSERT_NE(tunes.player(), nullptr);
  }
}

// The View menu's Sound, wired as the program wires it: off silences the tune
// that plays, and the next start stays silent without loading a player.
TEST(SoundMenu, OffSilencesAPlayingTuneAndStaysOffAfterARestart) {
  using cashvale::ui::mainwindow;
  ASSERT_TRUE(cashvale::ui::soundwanted());  // a fresh settings folder: on by default
  cashvale::testkit::loggingmessagesandtunes out;
  cashvale::testkit::scriptedrandom random(0.9f);
  int made = 0, stopped = 0;
  std::vector<const char*> heard;
  const auto start = [&](std::unique_ptr<deferredtunes>& tunes, std::unique_ptr<mainwindow>& window) {
    tunes = std::make_unique<deferredtunes>([&] {
      ++made;
      return std::make_unique<stoppingtunes>(heard, stopped);
    });
    window = std::make_unique<mainwindow>(out, *tunes, random, [] {});
    tunes->setsound(cashvale::ui::soundwanted());
    QObject::connect(window.get(), &mainwindow::soundswitched, tunes.get(), &deferredtunes::setsound);
    tunes->startafterfirstpaint(window.get());
    window->open();
    ASSERT_TRUE(startedsoon(*tunes));
  };
  std::unique_ptr<deferredtunes> tunes;
  std::unique_ptr<mainwindow> window;
  start(tunes, window);
  QAction* sound = window->findChild<QAction*>("sound");
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->isCheckable());
  EXPECT_TRUE(sound->isChecked());
  EXPECT_EQ(heard, std::vector<const char*>({"main"}));  // the new game's tune
  sound->trigger();
  EXPECT_FALSE(sound->isChecked());
  EXPECT_EQ(stopped, 1);
  QTest::mouseClick(window->findChild<QPlainTextEdit*>("stock")->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(heard.size(), std::size_t(1));  // a column click plays nothing now

  window.reset();
  tunes.reset();
  made = 0;
  start(tunes, window);
  sound = window->findChild<QAction*>("sound");
  EXPECT_FALSE(sound->isChecked());
  EXPECT_EQ(made, 0);
  EXPECT_EQ(heard.size(), std::size_t(1));
  sound->trigger();  // on again, and kept on for the tests after this one
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(cashvale::ui::soundwanted());
}

}  // namespace
