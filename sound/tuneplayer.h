// Plays the game's two tunes through FluidSynth without ever holding up the window.
#pragma once

#include <atomic>
#include <filesystem>
#include <latch>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "market/tunes.h"

namespace cashvale::sound {

enum class tune { none, main, victory };

struct playerconfig {
  std::vector<std::filesystem::path> soundfonts;           // General MIDI SoundFonts; the first that loads is used
  std::filesystem::path maintune;                          // plays once per start, like the victory tune
  std::filesystem::path victorytune;                       // plays once
  std::vector<std::string> drivers{"pulseaudio", "alsa"};  // FluidSynth audio drivers, tried in turn
  float gain = 0.5f;                                       // FluidSynth's master gain
  // No audio driver: the tunes advance only as the owner calls render(). For tests
  // and for rendering the tunes to a file.
  bool offline = false;
  // Loads every instrument of the SoundFont, rather than only the presets and notes the
  // tunes play: the two must sound the same, and tests compare them.
  bool wholesoundfont = false;
  // The synth's voices. Unset, as many as the tunes ever sound at once with the SoundFont
  // loaded, so that no note is ever cut short to free one; tests set it to compare.
  std::optional<int> voices;
};

// The last request: which tune, and a count that tells a new request from the one before.
struct alignas(8) request {
  tune which = tune::none;
  unsigned serial = 0;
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
// soon as loading finishes. Each tune plays once per start. A request for the tune
// that is playing lets it carry on; any other request, the same tune's after it
// has ended included, stops what plays and starts that tune from its beginning. Where there is no
// SoundFont, no sound device or no playable tune file the player stays silent,
// saying so in at most one line on stderr.
//
// playmain, playvictory and the queries may be called from any thread; render
// only from the owner's. Nothing here blocks except waituntilready and render:
// destroying a player whose loader is still stuck (in an audio driver's start-up,
// say) leaves the loader to finish and clean up alone.
class tuneplayer : public cashvale::loadingtunes {
 public:
  explicit tuneplayer(playerconfig config);
  ~tuneplayer() override;
  tuneplayer(const tuneplayer&) = delete;
  tuneplayer& operator=(const tuneplayer&) = delete;

  void playmain() override;
  void playvictory() override;
  void hush() override;

  tune requested() const;  // what the last request asked for
  bool ready() const;      // loading has finished, with sound or without
  bool loading() const override { return !ready(); }
  void waituntilready() const;
  bool audible() const override;  // the SoundFont loaded and an audio driver runs
  playback nowplaying() const;
  int voices() const;  // once ready, the voices its synth holds; 0 without a synth

  // Offline only: waits until ready, then fills both channels with the next
  // stretch of music and moves the tunes on by as much. Silence otherwise.
  void render(std::span<float> left, std::span<float> right);

 private:
  // Everything the loader touches, kept alive by whichever of it and the player lasts longer.
  struct shared {
    // Both where the engine is whole.
    explicit shared(playerconfig settings);
    ~shared();
    const playerconfig config;
    std::atomic<request> requested{};
    std::atomic<playback> now{};
    std::atomic<bool> audible{false};
    std::latch ready{1};
    std::unique_ptr<tuneengine> engine;  // made by the loader; touched by others only after ready
  };
  static void load(shared& state);
  void ask(tune which);

  std::shared_ptr<shared> state_;
  std::thread loader_;
};

}  // namespace cashvale::sound
