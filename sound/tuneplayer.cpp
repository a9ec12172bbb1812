// The tune player's threads: loading in the background, requests as atomic writes.
#include "sound/tuneplayer.h"

#include <algorithm>
#include <iostream>
#include <malloc.h>
#include <system_error>

#include "sound/quietaudio.h"
#include "sound/tuneengine.h"

// A sanitizer build brings its own allocator: glibc's trim would then walk
// arenas the program never used, while other threads tear theirs down.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CASHVALE_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define CASHVALE_SANITIZER_ALLOCATOR 1
#endif
#endif

namespace cashvale::sound {

// The audio thread publishes what sounds after every slice; it must never wait on a lock.
static_assert(std::atomic<playback>::is_always_lock_free);
static_assert(std::atomic<request>::is_always_lock_free);

tuneplayer::tuneplayer(playerconfig config) : state_(std::make_shared<shared>(std::move(config))) {
  quietaudiolibraries();
  try {
    loader_ = std::thread([state = state_] { load(*state); });
  } catch (const std::system_error&) {
    std::cerr << "cashvale: cannot start a thread for the tunes, so the game is silent\n";
    state_->ready.count_down();
  }
}

tuneplayer::~tuneplayer() {
  if (!loader_.joinable()) return;
  if (state_->ready.try_wait()) {
    loader_.join();
    // The driver stops before anything it renders with goes; then the synth's
    // memory goes back to the system, not to the pool of a program that may
    // make a new player after the sound is turned on again.
    state_->engine.reset();
#ifndef CASHVALE_SANITIZER_ALLOCATOR
    malloc_trim(0);
#endif
  } else {
    // Never wait for a driver that does not answer: the loader keeps what it
    // uses alive and lets it go whenever it returns, or the program ends first.
    loader_.detach();
  }
}

tuneplayer::shared::shared(playerconfig settings) : config(std::move(settings)) {}

tuneplayer::shared::~shared() = default;

void tuneplayer::load(shared& state) {
  auto engine = std::make_unique<tuneengine>(state.requested, state.now);
  std::string problem = engine->load(state.config);
  if (engine->canplay() && !state.config.offline) {
    if (engine->startdriver(state.config.drivers))
      state.audible = true;
    else if (problem.empty())
      problem = "no sound device, so the game is silent";
  }
  state.engine = std::move(engine);
  // Reading the SoundFont leaves megabytes of freed parsing memory in this
  // thread's malloc arena; hand it back to the system rather than keep it for
  // a program that allocates little more.
#ifndef CASHVALE_SANITIZER_ALLOCATOR
  malloc_trim(0);
#endif
  if (!problem.empty()) std::cerr << "cashvale: " << problem << '\n';
  state.ready.count_down();
}

// A new serial even for the same tune, so that a request after the tune has ended starts it again.
void tuneplayer::ask(tune which) {
  request last = state_->requested.load(std::memory_order_relaxed);
  while (!state_->requested.compare_exchange_weak(last, request{which, last.serial + 1}, std::memory_order_release,
                                                  std::memory_order_relaxed)) {
  }
}

void tuneplayer::playmain() { ask(tune::main); }

void tuneplayer::playvictory() { ask(tune::victory); }

void tuneplayer::hush() { ask(tune::none); }

tune tuneplayer::requested() const { return state_->requested.load(std::memory_order_acquire).which; }

bool tuneplayer::ready() const { return state_->ready.try_wait(); }

void tuneplayer::waituntilready() const { state_->ready.wait(); }

bool tuneplayer::audible() const { return state_->audible.load(); }

playback tuneplayer::nowplaying() const { return state_->now.load(std::memory_order_acquire); }

int tuneplayer::voices() const { return ready() && state_->engine ? state_->engine->voices() : 0; }

void tuneplayer::render(std::span<float> left, std::span<float> right) {
  const std::size_t frames = std::min(left.size(), right.size());
  std::fill(left.begin(), left.end(), 0.0f);
  std::fill(right.begin(), right.end(), 0.0f);
  if (!state_->config.offline) return;
  waituntilready();
  if (state_->engine) state_->engine->render(static_cast<int>(frames), left.data(), right.data());
}

}  // namespace cashvale::sound
