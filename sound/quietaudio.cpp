// Do-nothing message handlers for FluidSynth, ALSA and GLib.
#include "sound/quietaudio.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>
#include <glib.h>
#include <mutex>

extern "C" {
static void ignorealsa(const char*, int, const char*, int, const char*, ...) {}
}

namespace cashvale::sound {
namespace {

void ignorefluid(int, const char*, void*) {}

void ignoreglib(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

}  // namespace

void quietaudiolibraries() {
  static std::once_flag once;
  std::call_once(once, [] {
    snd_lib_error_set_handler(ignorealsa);
    for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, ignorefluid, nullptr);
    // FluidSynth's DLS loader, libinstpatch, reports a damaged SoundFont through GLib's
    // g_log (a blank line and a "CRITICAL" one). GLib's structured writer is left
    // alone: it may be set only once in a process, and a program and its sound
    // module may each hold a copy of this code.
    g_log_set_default_handler(ignoreglib, nullptr);
  });
}

}  // namespace cashvale::sound
