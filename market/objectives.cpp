// Objectives, promotions, the victory and the game over.
#include "market/objectives.h"

namespace cashvale {

std::optional<objectiveinfo> objectiveoflevel(int level) {
  switch (level) {
    case 1:
      return objectiveinfo{2000, 100,
                           "get $2000 in cash, after paying back your loan, to prove yourself.  You will have 100 days."};
    case 2:
      return objectiveinfo{10000, 150,
                           "get $10000 in cash, after paying back your loan, for your new car.  You will have 150 days."};
    case 3:
      return objectiveinfo{50000, 200,
                           "get $50000 in cash, after paying back your loan, for your a downpayment on your new house.  "
                           "You will have 200 days."};
    default:
      return std::nullopt;
  }
}

bool objectivemet(const gamestate& state) {
  const auto goal = objectiveoflevel(state.level1);
  return goal && !state.hasloan() && state.cash() >= goal->cashneeded;
}

void objective(const gamestate& state, notices& out) {
  const auto goal = objectiveoflevel(state.level1);
  out.shownote(std::string("Your objective is to ") + (goal ? goal->text : ""));
}

nextstep nodays(gamestate& state, notices& out) {
  const std::string& NL = state.NL;
  if (objectivemet(state)) {
    switch (state.level1) {
      case 1:
        state.level1 = 2;
        out.shownote("Congratulations you have met objective #1" + NL +
                     "You now must make $10,000 for a new car.  You will have 150 days.");
        state.daysleft = 150;
        return nextstep::stay;
      case 2:
        state.level1 = 3;
        out.shownote("Congratulations you have met objective #2" + NL +
                     "You now must make $50,000 for a downpayment on your new house. You will have 200 days.");
        state.mon = state.cash() - 10000;  // the car is paid for
        state.daysleft = 200;
        return nextstep::stay;
      default:
        return nextstep::showcredits;
    }
  }
  const bool again =
      out.askyesno("Sorry you have not met your objective." + NL + "GAME OVER" + NL + NL + "Do you wish to play again?");
  return again ? nextstep::playagain : nextstep::endprogram;
}

void announcevictory(notices& out) {
  out.shownote("Congratualtions you have beaten this version of Ca$hvale!!!  Check for a new version with more levels.");
}

}  // namespace cashvale
