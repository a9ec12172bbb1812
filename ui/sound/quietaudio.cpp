// Do-nothing message handlers for FluidSynth and ALSA.
#include "ui/sound/quietaudio.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <mutex>

extern "C" {
static void ignorealsa(const char*, int, const char*, int, const char*, ...) {}
}

namespace cashvale::sound {
namespace {

void ignorefluid(int, const char*, void*) {}

}  // namespace

void quietaudiolibraries() {
  static std::once_flag once;
  std::call_once(once, [] {
    snd_lib_error_set_handler(ignorealsa);
    for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, ignorefluid, nullptr);
  });
}

}  // namespace cashvale::sound
