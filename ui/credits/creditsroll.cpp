// One tick of the credits roll, in twips so no rounding builds up over the roll.
#include "ui/credits/creditsroll.h"

namespace cashvale::ui {

namespace {

// The highest index among 1 to 5 whose label shows; 0 when none does (label 0 is not looked at).
int fallingline(const creditsroll& roll) {
  for (int k = 5; k >= 1; --k)
    if (roll.lines[k].visible) return k;
  return 0;
}

}  // namespace

void tick(creditsroll& roll, tunes& music) {
  if (!roll.ticking) return;
  cue(music, tunecue::creditstick);
  const int k = fallingline(roll);
  roll.lines[k].top += creditsdrop;
  if (roll.lines[5].top >= creditsend) {
    roll.ticking = false;
    roll.thankyou.visible = true;
  } else if (roll.lines[k].top >= creditshandover) {
    // k is below 5 here: label 5 never falls past the end mark without ending the roll.
    roll.lines[k].visible = false;
    roll.lines[k + 1].visible = true;
  }
}

}  // namespace cashvale::ui
