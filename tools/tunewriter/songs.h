// The game's two tunes, as written down.
#pragma once

#include "song.h"

namespace cashvale::tunewriter {

// The main theme: C major, 138 beats a minute, 32 bars in the form A A' B A'', ending on C.
song maintune();

// The victory tune for the credits roll: C major, eight bars, slowing into the last chord.
song victorytune();

}  // namespace cashvale::tunewriter
