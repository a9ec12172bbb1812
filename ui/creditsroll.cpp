// Timer1's tick on the credits roll, in twips so no rounding builds up over the roll.
#include "ui/creditsroll.h"

namespace cashvale::ui {

namespace {

// The highest index among 1 to 5 whose label shows; 0 when none does (label 0 is not looked at).
int fallingline(const creditsroll& roll) {
  for (int k = 5; k >= 1; --k)
    if (roll.Label1[k].visible) return k;
  return 0;
}

}  // namespace

void tick(creditsroll& roll, notices& out) {
  if (!roll.Timer1enabled) return;
  out.playvictory();
  const int k = fallingline(roll);
  roll.Label1[k].top += creditsdrop;
  if (roll.Label1[5].top >= creditsend) {
    roll.Timer1enabled = false;
    roll.Label2.visible = true;
  } else if (roll.Label1[k].top >= creditshandover) {
    // k is below 5 here: label 5 never falls past the end mark without ending the roll.
    roll.Label1[k].visible = false;
    roll.Label1[k + 1].visible = true;
  }
}

}  // namespace cashvale::ui
