// The credits roll has the victory tune; every other moment the main tune.
#include "market/tunes.h"

namespace cashvale {

void cue(tunes& music, tunecue moment) {
  switch (moment) {
    case tunecue::newgame:
    case tunecue::sale:
    case tunecue::columnclick:
    case tunecue::buydialogloaded:
    case tunecue::buydialogleft:
      music.playmain();
      return;
    case tunecue::creditstick:
      music.playvictory();
      return;
  }
}

}  // namespace cashvale
