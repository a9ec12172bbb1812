// The game's tune player: the system's General MIDI SoundFont and the two tunes in the data folder.
#pragma once

#include <memory>

#include "ui/sound/tuneplayer.h"

namespace cashvale::ui {

// The Debian SoundFont alternatives (sf2, then sf3) and main.mid and victory.mid from datafile().
sound::playerconfig gametuneconfig();

// A player that starts loading at once; call after the application object exists.
std::unique_ptr<sound::tuneplayer> makegametuneplayer();

}  // namespace cashvale::ui
