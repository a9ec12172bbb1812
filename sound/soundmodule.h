// The entry point of the sound module, which the program loads at run time so
// that FluidSynth and its many libraries do not slow its start.
#pragma once

#include "market/tunes.h"
#include "sound/tuneplayer.h"

extern "C" {
using cashvale_sound_open_function = cashvale::loadingtunes* (*)(const cashvale::sound::playerconfig* config);
// Makes a tune player that starts loading at once; delete it through the interface.
__attribute__((visibility("default"))) cashvale::loadingtunes* cashvale_sound_open(
    const cashvale::sound::playerconfig* config);
}
