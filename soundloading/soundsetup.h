// The game's tunes: the system's General MIDI SoundFont and the two tunes in the data folder.
#pragma once

#include <QString>
#include <memory>

#include "market/tunes.h"
#include "sound/tuneplayer.h"

namespace cashvale::soundloading {

// The Debian SoundFont alternatives (sf2, then sf3) and main.mid and victory.mid from datafile().
sound::playerconfig gameplayerconfig();

// Where the sound module lies: beside the executable's bin folder, or under the install prefix.
QString soundmodulepath();

// Whether the file holds the very bytes of the module this build made: the one
// check before loading it, since a damaged module can crash the loader itself (one
// cut short maps without complaint and crashes at the first touch of a missing page).
bool builtmodule(const QString& path);

// Loads the sound module (by default the one soundmodulepath() names) and makes a
// player that starts loading at once; call after the application object exists.
// Without the module the build made, the game is silent, and says so in one line.
std::unique_ptr<cashvale::loadingtunes> loadtuneplayer();
std::unique_ptr<cashvale::loadingtunes> loadtuneplayer(const QString& modulepath);

}  // namespace cashvale::soundloading
