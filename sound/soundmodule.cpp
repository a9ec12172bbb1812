// The sound module: the tune player itself, behind the tunes interface.
#include "sound/soundmodule.h"

cashvale::loadingtunes* cashvale_sound_open(const cashvale::sound::playerconfig* config) {
  return new cashvale::sound::tuneplayer(*config);
}
