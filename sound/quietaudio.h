// Keeps FluidSynth's, ALSA's and GLib's own messages off stderr, where the game says at most one line.
#pragma once

namespace cashvale::sound {

// Installs do-nothing message handlers in FluidSynth (every level) and in ALSA's
// library, whose "ALSA lib ..." lines FluidSynth's log function does not catch, and
// in GLib, through which libinstpatch, FluidSynth's DLS loader, complains.
// Both are process-wide; the first call installs them, later calls do nothing.
void quietaudiolibraries();

}  // namespace cashvale::sound
