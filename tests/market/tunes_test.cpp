// Which moment of the game plays which tune.
#include "market/tunes.h"

#include <gtest/gtest.h>

#include "support/loggingmessagesandtunes.h"

namespace cashvale {
namespace {

struct cuecase {
  const char* name;
  tunecue moment;
  int mainplays;
  int victoryplays;
};

class TuneCue : public testing::TestWithParam<cuecase> {};

TEST_P(TuneCue, PlaysItsOneTuneOnce) {
  testkit::loggingmessagesandtunes music;
  cue(music, GetParam().moment);
  EXPECT_EQ(music.mainplays, GetParam().mainplays);
  EXPECT_EQ(music.victoryplays, GetParam().victoryplays);
}

INSTANTIATE_TEST_SUITE_P(Moments, TuneCue,
                         testing::Values(cuecase{"NewGame", tunecue::newgame, 1, 0},
                                         cuecase{"Sale", tunecue::sale, 1, 0},
                                         cuecase{"ColumnClick", tunecue::columnclick, 1, 0},
                                         cuecase{"BuyDialogLoaded", tunecue::buydialogloaded, 1, 0},
                                         cuecase{"BuyDialogLeft", tunecue::buydialogleft, 1, 0},
                                         cuecase{"CreditsTick", tunecue::creditstick, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cashvale
