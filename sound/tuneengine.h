// The FluidSynth side of the tune player: one synth, a player for each tune, and the
// switching between them, done between slices of audio on the thread that renders.
#pragma once

#include <atomic>
#include <fluidsynth.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sound/soundfonttrim.h"
#include "sound/trimmedsoundfont.h"
#include "sound/tuneplayer.h"

namespace cashvale::sound {

class tuneengine {
 public:
  // Reads the last request before every slice and writes what sounds after it.
  tuneengine(const std::atomic<request>& wanted, std::atomic<playback>& now);
  ~tuneengine();  // the driver first, then the players, the synth and the settings
  tuneengine(const tuneengine&) = delete;
  tuneengine& operator=(const tuneengine&) = delete;

  // Makes the synth with the voices the tunes need (or those the settings give), loads
  // the first SoundFont that loads (only what the tunes play of it, where it can be
  // cut) and a player for each tune file that checks out. Returns the first thing
  // that went wrong, or nothing.
  std::string load(const playerconfig& config);
  bool canplay() const;                                 // a SoundFont and at least one tune
  bool cut() const { return trimmedfont_ != nullptr; }  // the SoundFont was cut down to what the tunes play
  int voices() const;                                   // the synth's polyphony; 0 before it is made

  // Opens the first of the drivers that works, which from then on renders on a
  // thread of its own. Call after load, at most once.
  bool startdriver(const std::vector<std::string>& drivers);

  // Adds the next frames of music to the buffers (left, right), moving the tunes on.
  // Only the driver's thread calls this once a driver runs.
  void render(int frames, float* left, float* right);

 private:
  std::optional<std::filesystem::path> loadsoundfont(fluid_synth_t* synth, const std::filesystem::path& font,
                                                     const std::optional<std::vector<presetuse>>& uses);
  static int fromdriver(void* engine, int frames, int nfx, float* fx[], int nout, float* out[]);
  void steer();
  void publish();
  fluid_player_t* playerof(tune which) const;
  bool isplaying(tune which) const;
  void start(tune which);

  const std::atomic<request>& wanted_;
  std::atomic<playback>& now_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  bool soundfont_ = false;
  std::unique_ptr<trimmedregistration> trimmedfont_;  // the cut SoundFont the synth reads, if it took one
  fluid_player_t* main_ = nullptr;
  fluid_player_t* victory_ = nullptr;
  fluid_audio_driver_t* driver_ = nullptr;

  // Kept by the rendering thread alone.
  tune current_ = tune::none;  // the tune last started
  unsigned answered_ = 0;      // the serial of the last request acted on
  tune next_ = tune::none;     // started in the slice after the one playing was stopped
  bool stopping_ = false;
};

}  // namespace cashvale::sound
