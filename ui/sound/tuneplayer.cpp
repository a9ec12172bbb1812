// The tune player's threads: loading in the background, requests as atomic writes.
#include "ui/sound/tuneplayer.h"

#include <algorithm>
#include <iostream>
#include <system_error>

#include "ui/sound/quietaudio.h"
#include "ui/sound/tuneengine.h"

namespace cashvale::sound {

// The audio thread publishes what sounds after every slice; it must never wait on a lock.
static_assert(std::atomic<playback>::is_always_lock_free);
static_assert(std::atomic<tune>::is_always_lock_free);

tuneplayer::tuneplayer(playerconfig config) : config_(std::move(config)) {
  quietaudiolibraries();
  try {
    loader_ = std::thread([this] { load(); });
  } catch (const std::system_error&) {
    std::cerr << "cashvale: cannot start a thread for the tunes, so the game is silent\n";
    ready_.count_down();
  }
}

tuneplayer::~tuneplayer() {
  if (loader_.joinable()) loader_.join();
  engine_.reset();  // stops the driver before anything it renders with goes
}

void tuneplayer::load() {
  auto engine = std::make_unique<tuneengine>(requested_, now_);
  std::string problem = engine->load(config_);
  if (engine->canplay() && !config_.offline) {
    if (engine->startdriver(config_.drivers))
      audible_ = true;
    else if (problem.empty())
      problem = "no sound device, so the game is silent";
  }
  engine_ = std::move(engine);
  if (!problem.empty()) std::cerr << "cashvale: " << problem << '\n';
  ready_.count_down();
}

void tuneplayer::playmain() { requested_.store(tune::main, std::memory_order_release); }

void tuneplayer::playvictory() { requested_.store(tune::victory, std::memory_order_release); }

tune tuneplayer::requested() const { return requested_.load(std::memory_order_acquire); }

bool tuneplayer::ready() const { return ready_.try_wait(); }

void tuneplayer::waituntilready() const { ready_.wait(); }

bool tuneplayer::audible() const { return audible_.load(); }

playback tuneplayer::nowplaying() const { return now_.load(std::memory_order_acquire); }

void tuneplayer::render(std::span<float> left, std::span<float> right) {
  const std::size_t frames = std::min(left.size(), right.size());
  std::fill(left.begin(), left.end(), 0.0f);
  std::fill(right.begin(), right.end(), 0.0f);
  if (!config_.offline) return;
  waituntilready();
  if (engine_) engine_->render(static_cast<int>(frames), left.data(), right.data());
}

}  // namespace cashvale::sound
