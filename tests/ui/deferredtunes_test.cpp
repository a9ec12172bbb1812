// The tune player starts after the first paint, and no request made before is lost.
#include "ui/deferredtunes.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

using cashvale::ui::deferredtunes;

namespace {

// Records the requests that reach it.
class recordingtunes : public cashvale::tunes {
 public:
  explicit recordingtunes(std::vector<const char*>& heard) : heard_(heard) {}
  void playmain() override { heard_.push_back("main"); }
  void playvictory() override { heard_.push_back("victory"); }

 private:
  std::vector<const char*>& heard_;
};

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
    return std::make_unique<recordingtunes>(heard);
  });
  QWidget window;
  tunes.startafterfirstpaint(&window);
  tunes.playvictory();
  tunes.playmain();
  QTest::qWait(deferredtunes::startdelay + 50);
  EXPECT_EQ(made, 0);  // nothing painted yet
  window.show();
  ASSERT_TRUE(startedsoon(tunes));
  EXPECT_EQ(made, 1);
  EXPECT_EQ(heard, std::vector<const char*>({"main"}));
  tunes.playvictory();
  EXPECT_EQ(heard, std::vector<const char*>({"main", "victory"}));
  window.update();
  QTest::qWait(deferredtunes::startdelay + 50);
  EXPECT_EQ(made, 1);  // once only
}

// Through the tunes interface the rules see, as the message boxes pass requests on.
TEST(DeferredTunes, PassesRequestsOnThroughTheTunesInterface) {
  std::vector<const char*> heard;
  deferredtunes deferred([&] { return std::make_unique<recordingtunes>(heard); });
  QWidget window;
  deferred.startafterfirstpaint(&window);
  window.show();
  ASSERT_TRUE(startedsoon(deferred));
  cashvale::tunes& tunes = deferred;
  tunes.playvictory();
  tunes.playmain();
  EXPECT_EQ(heard, std::vector<const char*>({"victory", "main"}));
}

TEST(DeferredTunes, WithoutAPlayerTheGameIsSilentAndNeverTriesAgain) {
  int made = 0;
  deferredtunes tunes([&] {
    ++made;
    return std::unique_ptr<cashvale::tunes>();
  });
  QWidget window;
  tunes.startafterfirstpaint(&window);
  tunes.playmain();
  window.show();
  ASSERT_TRUE(startedsoon(tunes));
  EXPECT_FALSE(tunes.player());
  tunes.playmain();
  tunes.playvictory();
  window.update();
  QTest::qWait(deferredtunes::startdelay + 50);
  EXPECT_EQ(made, 1);
  EXPECT_FALSE(tunes.player());
}

}  // namespace
