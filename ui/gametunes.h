// The game's tunes: the system's General MIDI SoundFont and the two tunes in the data folder.
#pragma once

#include <QString>
#include <memory>

#include "ui/sound/tuneplayer.h"
#include "ui/sound/tunes.h"

namespace cashvale::ui {

// The Debian SoundFont alternatives (sf2, then sf3) and main.mid and victory.mid from datafile().
sound::playerconfig gametuneconfig();

// Where the sound module lies: beside the executable's bin folder, or under the install prefix.
QString soundmodulepath();

// Loads the sound module and makes a player that starts loading at once; call
// after the application object exists. Without the module the game is silent,
// and says so in one line.
std::unique_ptr<sound::tunes> loadgametunes();

}  // namespace cashvale::ui
