// What the player hears at each moment of a game: the rules played through from a new game
// to the credits roll, with the moments the windows cue in between.
#include "market/tunes.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "devkit/tempfolder.h"
#include "market/dayadvance.h"
#include "market/newgame.h"
#include "market/objectives.h"
#include "savegame/readgame.h"
#include "savegame/writegame.h"
#include "support/gamepicture.h"
#include "support/loggingmessagesandtunes.h"
#include "support/scriptedrandom.h"
#include "trading/buying.h"
#include "trading/loans.h"
#include "trading/selling.h"

namespace cashvale {
namespace {

using testkit::setfrompicture;

// One game, played by a player who answers Yes to every question.
struct playedgame {
  gamestate state;
  testkit::loggingmessagesandtunes out;
  testkit::scriptedrandom random{0.9f};  // every price rises
  testkit::tempfolder folder;
  buyoffer dialog;

  nextstep lastday() {
    state.daysleft = 1;
    return nextday(state, random, out);
  }
};

struct moment {
  const char* what;
  std::function<void(playedgame&)> happens;
  std::vector<std::string> heard;  // the tunes asked for while it happens, in order
};

using tunesheard = std::vector<std::string>;
const tunesheard silence;
const tunesheard maintune{"main"};

const std::vector<moment> awongame = {
    {"a new game", [](playedgame& g) { newgame(g.state, g.out, g.out); }, maintune},
    {"a loan", [](playedgame& g) { getloan(g.state, g.out); }, silence},
    {"the buy dialog loads",
     [](playedgame& g) {
       openbuy(g.state, 1, g.dialog);
       cue(g.out, tunecue::buydialogloaded);
     },
     maintune},
    {"buying ten shares",
     [](playedgame& g) {
       g.dialog.quantity = "10";
       ASSERT_EQ(buyshares(g.state, g.dialog, g.out), buyoutcome::bought);
     },
     silence},
    {"the buy dialog is left open behind the board", [](playedgame& g) { cue(g.out, tunecue::buydialogleft); },
     maintune},
    {"a click on a column", [](playedgame& g) { cue(g.out, tunecue::columnclick); }, maintune},
    {"five days pass",
     [](playedgame& g) {
       for (int day = 0; day < 5; ++day) ASSERT_EQ(nextday(g.state, g.random, g.out), nextstep::stay);
     },
     silence},
    {"selling the holding", [](playedgame& g) { sellall(g.state, 1, g.out); }, maintune},
    {"selling a stock not held", [](playedgame& g) { sellall(g.state, 30, g.out); }, maintune},
    {"repaying the loan",
     [](playedgame& g) {
       setfrompicture(g.state, "cash 5000");
       g.out.answers = {true};
       payloan(g.state, g.out);
       ASSERT_FALSE(g.state.hasloan());
     },
     silence},
    {"saving and loading the game",
     [](playedgame& g) {
       ASSERT_TRUE(writegame(g.state, g.folder / "game.sve", g.out));
       ASSERT_TRUE(readgame(g.state, g.folder / "game.sve", g.out));
     },
     silence},
    {"the last day of the first objective, met",
     [](playedgame& g) {
       setfrompicture(g.state, "cash 2000   objective 1   loan blank");
       ASSERT_EQ(g.lastday(), nextstep::stay);
       ASSERT_EQ(g.state.level, 2);
     },
     silence},
    {"the last day of the third objective, met",
     [](playedgame& g) {
       setfrompicture(g.state, "cash 50000   objective 3   loan blank");
       ASSERT_EQ(g.lastday(), nextstep::showcredits);
     },
     silence},
    {"three ticks of the credits roll",
     [](playedgame& g) {
       for (int tick = 0; tick < 3; ++tick) cue(g.out, tunecue::creditstick);
     },
     {"victory", "victory", "victory"}},
    {"the victory note", [](playedgame& g) { announcevictory(g.out); }, silence},
};

const std::vector<moment> alostgameandanother = {
    {"a new game", [](playedgame& g) { newgame(g.state, g.out, g.out); }, maintune},
    {"the last day of the first objective, missed, and Yes to another game",
     [](playedgame& g) {
       setfrompicture(g.state, "cash 1999");
       g.out.answers = {true};
       ASSERT_EQ(g.lastday(), nextstep::playagain);
     },
     silence},
    {"the next game", [](playedgame& g) { newgame(g.state, g.out, g.out); }, maintune},
    {"a click on a column of the next game", [](playedgame& g) { cue(g.out, tunecue::columnclick); }, maintune},
};

void playthrough(const std::vector<moment>& moments) {
  playedgame game;
  for (const moment& m : moments) {
    SCOPED_TRACE(m.what);
    game.out.heard.clear();
    m.happens(game);
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(game.out.heard, m.heard);
  }
}

TEST(TunesHeard, AWonGameHasTheMainTuneAtItsStartAndAtEachSaleAndTheVictoryTuneInTheCredits) { playthrough(awongame); }

TEST(TunesHeard, ALostGamePlaysNothingAtItsEndAndTheNextGameStartsWithTheMainTune) { playthrough(alostgameandanother); }

}  // namespace
}  // namespace cashvale
