// Plays the game's two tunes through FluidSynth without ever holding up the window.
#pragma once

#include <atomic>
#include <filesystem>
#include <latch>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace cashvale::sound {

enum class tune { none, main, victory };

struct playerconfig {
  std::vector<std::filesystem::path> soundfonts;  // General MIDI SoundFonts; the first that loads is used
  std::filesystem::path maintune;                 // loops
  std::filesystem::path victorytune;              // plays once
  std::vector<std::string> drivers{"pulseaudio", "alsa"};  // FluidSynth audio drivers, tried in turn
  float gain = 0.5f;                              // FluidSynth's master gain
  // No audio driver: the tunes advance only as the owner calls render(). For tests
  // and for rendering the tunes to a file.
  bool offline = false;
};

// What is sounding: which tune and how far into it, in MIDI ticks. Aligned
// to its size so that every compiler reads and writes it in one instruction.
struct alignas(8) playback {
  tune playing = tune::none;
  int tick = 0;
};

class tuneengine;

// Loads the SoundFont and the tunes on a thread of its own and opens the audio
// driver last. Requests made meanwhile are kept, and the last one is honoured as
// soon as loading finishes. A request for the tune last asked for carries on (a
// fanfare that has finished stays finished); a request for the other tune stops
// the one playing and starts the new one from its beginning. Where there is no
// SoundFont, no sound device or no playable tune file the player stays silent,
// saying so in at most one line on stderr.
//
// playmain, playvictory and the queries may be called from any thread; render
// only from the owner's. Nothing here blocks except waituntilready and render.
class tuneplayer {
 public:
  explicit tuneplayer(playerconfig config);
  ~tuneplayer();
  tuneplayer(const tuneplayer&) = delete;
  tuneplayer& operator=(const tuneplayer&) = delete;

  void playmain();
  void playvictory();

  tune requested() const;    // what the last request asked for
  bool ready() const;        // loading has finished, with sound or without
  void waituntilready() const;
  bool audible() const;      // the SoundFont loaded and an audio driver runs
  playback nowplaying() const;

  // Offline only: waits until ready, then fills both channels with the next
  // stretch of music and moves the tunes on by as much. Silence otherwise.
  void render(std::span<float> left, std::span<float> right);

 private:
  void load();

  const playerconfig config_;
  std::atomic<tune> requested_{tune::none};
  std::atomic<playback> now_{};
  std::atomic<bool> audible_{false};
  std::latch ready_{1};
  std::unique_ptr<tuneengine> engine_;  // made by the loader; touched by others only after ready_
  std::thread loader_;
};

}  // namespace cashvale::sound
