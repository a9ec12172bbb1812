// Helpers for the sound tests: the test SoundFont and tunes, and offline rendering with its loudness.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "sound/tuneplayer.h"

namespace cashvale::sound::testkit {

inline const std::filesystem::path tunedir = CASHVALE_TUNE_DIR;
inline const std::filesystem::path soundfont = CASHVALE_TEST_SOUNDFONT;
inline constexpr int samplerate = 44100;  // FluidSynth's default

// An offline player of the game's tunes through the system's SoundFont, at gain 0.5.
inline playerconfig offlineconfig() {
  playerconfig config;
  config.soundfonts = {soundfont};
  config.maintune = tunedir / "main.mid";
  config.victorytune = tunedir / "victory.mid";
  config.offline = true;
  config.gain = 0.5f;
  return config;
}

inline float peakof(const std::vector<float>& channel) {
  float peak = 0;
  for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  return peak;
}

struct loudness {
  double sumofsquares = 0;
  long long samples = 0;
  float peak = 0;

  double rms() const { return samples ? std::sqrt(sumofsquares / double(samples)) : 0.0; }
  void add(const std::vector<float>& channel) {
    for (const float sample : channel) {
      sumofsquares += double(sample) * sample;
      peak = std::max(peak, std::abs(sample));
    }
    samples += static_cast<long long>(channel.size());
  }
};

// Renders the given number of frames in blocks of the given size (the credits roll asks every
// 16 ms, about 706 frames), calling between blocks what the test wants asked.
template <typename between>
loudness renderframes(tuneplayer& player, long long frames, int block, between ask) {
  loudness heard;
  std::vector<float> left(static_cast<std::size_t>(block)), right(static_cast<std::size_t>(block));
  for (long long done = 0; done < frames; done += block) {
    player.render(left, right);
    heard.add(left);
    heard.add(right);
    ask();
  }
  return heard;
}

inline loudness renderseconds(tuneplayer& player, double seconds) {
  return renderframes(player, static_cast<long long>(seconds * samplerate), 512, [] {});
}

}  // namespace cashvale::sound::testkit
