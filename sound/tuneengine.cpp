// One FluidSynth synth with a player per tune, switched between 64-frame slices.
#include "sound/tuneengine.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "sound/midicheck.h"
#include "sound/presetsplayed.h"
#include "sound/voicesneeded.h"

namespace cashvale::sound {
namespace {

// FluidSynth renders in blocks of this many frames; its players move on once a block.
constexpr int slice = 64;

// A tune file that reads and checks out, with what it plays.
struct checkedtune {
  std::vector<std::uint8_t> bytes;
  midisummary summary;
};

std::optional<checkedtune> readtune(const std::filesystem::path& path) {
  auto bytes = readtunefile(path);
  if (!bytes) return std::nullopt;
  auto summary = checkmidi(*bytes);
  if (!summary) return std::nullopt;
  return checkedtune{std::move(*bytes), std::move(*summary)};
}

// Settings and a synth made from them, deleted in the order FluidSynth needs.
struct synthdeleter {
  void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};
struct settingsdeleter {
  void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};
struct ownsynth {
  std::unique_ptr<fluid_settings_t, settingsdeleter> settings;
  std::unique_ptr<fluid_synth_t, synthdeleter> synth;  // goes first
};

// The synth the engine renders with, or the one it asks first what the notes start,
// which only the loader's thread touches.
ownsynth makesynth(const playerconfig& config, int voices, bool onethread = false) {
  ownsynth made;
  made.settings.reset(new_fluid_settings());
  if (!made.settings) return made;
  fluid_settings_t* settings = made.settings.get();
  // Players move on with the rendered samples, so without a driver they stand still.
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  // No reset at a tune's end: its last notes ring out rather than stop dead.
  fluid_settings_setint(settings, "player.reset-synth", 0);
  // Only the samples of the instruments the tunes use are read into memory.
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_settings_setnum(settings, "synth.gain", config.gain);
  // The voices and the event queue, which FluidSynth sizes by them, are made once, here.
  fluid_settings_setint(settings, "synth.polyphony", voices);
  // FluidSynth's voice list leaves its lock as if it had taken it: with no lock at all, nothing is let go twice.
  if (onethread) fluid_settings_setint(settings, "synth.threadsafe-api", 0);
  made.synth.reset(new_fluid_synth(settings));
  return made;
}

// More voices than any one note of a General MIDI SoundFont starts.
constexpr int probevoices = 64;

// Strikes each note the tunes play on the probe synth, with every program its channel
// selects, and reads what it starts; each note is silenced at once, before it renders.
notevoicelookup probenotes(fluid_synth_t* probe, std::span<const midisummary> tunes) {
  auto programs = std::make_shared<std::map<int, std::set<int>>>();
  for (const midisummary& tune : tunes)
    for (const auto& [channel, program] : tune.programs) (*programs)[channel].insert(program);
  auto known = std::make_shared<std::map<std::tuple<int, int, int>, notevoices>>();
  return [probe, programs, known](int channel, int key, int velocity) {
    const auto found = known->find({channel, key, velocity});
    if (found != known->end()) return found->second;
    std::set<int> choices{-1};  // the channel's own preset, where its tunes select none
    if (const auto selected = programs->find(channel); selected != programs->end()) choices = selected->second;
    notevoices most;
    for (const int program : choices) {
      if (program >= 0) fluid_synth_program_change(probe, channel, program);
      fluid_synth_noteon(probe, channel, key, velocity);
      fluid_voice_t* voices[probevoices] = {};
      fluid_synth_get_voicelist(probe, voices, probevoices, -1);
      int count = 0;
      for (fluid_voice_t* voice : voices) {
        if (!voice) break;
        ++count;
        const double timecents = std::clamp(double(fluid_voice_gen_get(voice, GEN_VOLENVRELEASE)), -12000.0, 8000.0);
        most.releaseseconds = std::max(most.releaseseconds, std::exp2(timecents / 1200));
      }
      most.voices = std::max(most.voices, count);
      fluid_synth_all_sounds_off(probe, channel);
      float silence[slice * 2];
      for (int block = 0; block < 16 && fluid_synth_get_active_voice_count(probe) > 0; ++block)
        fluid_synth_write_float(probe, slice, silence, 0, 2, silence, 1, 2);
    }
    return (*known)[{channel, key, velocity}] = most;
  };
}

// A player holding the tune. The tune's instruments are chosen now, so that their
// samples are read while loading rather than the first time the tune plays.
fluid_player_t* makeplayer(fluid_synth_t* synth, const checkedtune& tune) {
  for (const auto& [channel, program] : tune.summary.programs) fluid_synth_program_change(synth, channel, program);
  fluid_player_t* player = new_fluid_player(synth);
  if (player && fluid_player_add_mem(player, tune.bytes.data(), tune.bytes.size()) != FLUID_OK) {
    delete_fluid_player(player);
    return nullptr;
  }
  return player;
}

}  // namespace

tuneengine::tuneengine(const std::atomic<request>& wanted, std::atomic<playback>& now) : wanted_(wanted), now_(now) {}

tuneengine::~tuneengine() {
  // A player must never be deleted while the driver renders with it.
  if (driver_) delete_fluid_audio_driver(driver_);
  if (main_) delete_fluid_player(main_);
  if (victory_) delete_fluid_player(victory_);
  if (synth_) delete_fluid_synth(synth_);
  trimmedfont_.reset();  // only once the synth, which reads from it, is gone
  if (settings_) delete_fluid_settings(settings_);
}

std::string tuneengine::load(const playerconfig& config) {
  // The tunes first: what they play decides how much of the SoundFont is read, and how many voices the synth holds.
  const std::optional<checkedtune> tunes[] = {readtune(config.maintune), readtune(config.victorytune)};
  std::vector<midisummary> played;
  for (const auto& tune : tunes)
    if (tune) played.push_back(tune->summary);
  std::optional<std::vector<presetuse>> uses;
  if (!config.wholesoundfont) uses = presetsplayed(played);

  // A first synth reads the SoundFont and says what each note starts; the one that
  // plays is then made with the voices the tunes need at most. Both read the same
  // font under one name, so its samples are read once.
  ownsynth probe = makesynth(config, probevoices, true);
  if (!probe.synth) return "cannot start FluidSynth, so the game is silent";
  if (uses && !addtrimmedloader(probe.synth.get(), probe.settings.get())) uses.reset();
  std::string problem;
  std::optional<std::filesystem::path> loaded;
  for (const auto& font : config.soundfonts) {
    if (const auto presets = presetdatalength(font); presets && *presets > largestpresetdata) {
      if (problem.empty())
        problem = "the SoundFont " + font.string() + " holds " + std::to_string(*presets >> 20) +
                  " MiB of preset data, more than a General MIDI SoundFont, so it is not read";
      continue;
    }
    if ((loaded = loadsoundfont(probe.synth.get(), font, uses))) break;
  }
  if (!loaded)
    return problem.empty() ? "no General MIDI SoundFont found, so the game is silent"
                           : problem + " and the game is silent";

  constexpr double samplerate = 44100;  // FluidSynth's own, which the game keeps
  // Notes start and stop at block edges, a key is held for at least FluidSynth's
  // shortest note (10 ms), and a new tune starts a slice after the old one stops.
  const double slack = 0.010 + 3 * slice / samplerate;
  const int voices = config.voices.value_or(voicesneeded(played, probenotes(probe.synth.get(), played), slack));
  ownsynth made = makesynth(config, voices);
  if (!made.synth) return "cannot start FluidSynth, so the game is silent";
  if ((trimmedfont_ && !addtrimmedloader(made.synth.get(), made.settings.get())) ||
      fluid_synth_sfload(made.synth.get(), trimmedfont_ ? trimmedfont_->name().c_str() : loaded->c_str(), 1) ==
          FLUID_FAILED)
    return "cannot start FluidSynth, so the game is silent";
  soundfont_ = true;
  settings_ = made.settings.release();
  synth_ = made.synth.release();

  const std::pair<fluid_player_t**, const std::filesystem::path*> players[] = {{&main_, &config.maintune},
                                                                               {&victory_, &config.victorytune}};
  for (std::size_t i = 0; i < 2; ++i) {
    auto [player, path] = players[i];
    *player = tunes[i] ? makeplayer(synth_, *tunes[i]) : nullptr;
    if (!*player && problem.empty()) problem = "cannot play the tune " + path->string();
  }
  return problem;
}

// A font that reads is cut down to what the tunes play; one that does not, or whose
// cut FluidSynth refuses, is left to FluidSynth whole, which loads it or refuses it.
// Gives the font's own path where it loaded whole.
std::optional<std::filesystem::path> tuneengine::loadsoundfont(fluid_synth_t* synth, const std::filesystem::path& font,
                                                               const std::optional<std::vector<presetuse>>& uses) {
  if (uses) {
    if (auto trimmed = trimmedsoundfont::open(font, *uses)) {
      auto registration = std::make_unique<trimmedregistration>(std::move(trimmed));
      if (fluid_synth_sfload(synth, registration->name().c_str(), 1) != FLUID_FAILED) {
        trimmedfont_ = std::move(registration);
        return font;
      }
    }
  }
  if (fluid_synth_sfload(synth, font.c_str(), 1) == FLUID_FAILED) return std::nullopt;
  return font;
}

bool tuneengine::canplay() const { return soundfont_ && (main_ || victory_); }

int tuneengine::voices() const { return synth_ ? fluid_synth_get_polyphony(synth_) : 0; }

bool tuneengine::startdriver(const std::vector<std::string>& drivers) {
  if (!canplay() || driver_) return false;
  for (const std::string& name : drivers) {
    if (fluid_settings_setstr(settings_, "audio.driver", name.c_str()) != FLUID_OK) continue;
    driver_ = new_fluid_audio_driver2(settings_, &tuneengine::fromdriver, this);
    if (driver_) return true;
  }
  return false;
}

int tuneengine::fromdriver(void* engine, int frames, int, float*[], int nout, float* out[]) {
  if (nout < 1) return FLUID_OK;
  static_cast<tuneengine*>(engine)->render(frames, out[0], nout > 1 ? out[1] : out[0]);
  return FLUID_OK;
}

void tuneengine::render(int frames, float* left, float* right) {
  if (!synth_) return;
  for (int done = 0; done < frames; done += slice) {
    const int count = std::min(slice, frames - done);
    steer();
    float* dry[2] = {left + done, right + done};
    float* effects[4] = {dry[0], dry[1], dry[0], dry[1]};  // reverb and chorus mixed into the dry sound
    fluid_synth_process(synth_, count, 4, effects, 2, dry);
    publish();
  }
}

fluid_player_t* tuneengine::playerof(tune which) const {
  switch (which) {
    case tune::main:
      return main_;
    case tune::victory:
      return victory_;
    case tune::none:
      break;
  }
  return nullptr;
}

bool tuneengine::isplaying(tune which) const {
  fluid_player_t* player = playerof(which);
  return player && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
}

// The other tune's notes are let go in one slice and the new tune starts in the
// next, so the release does not cut the new tune's first notes.
void tuneengine::steer() {
  if (stopping_) {
    stopping_ = false;
    start(next_);
    return;
  }
  const request wanted = wanted_.load(std::memory_order_acquire);
  if (wanted.serial == answered_) return;
  answered_ = wanted.serial;
  if (wanted.which == current_ && isplaying(current_)) return;  // carry on
  if (isplaying(current_)) {
    fluid_player_stop(playerof(current_));
    next_ = wanted.which;
    stopping_ = true;
  } else {
    start(wanted.which);
  }
}

void tuneengine::start(tune which) {
  current_ = which;
  fluid_player_t* player = playerof(which);
  if (!player) return;
  fluid_player_set_loop(player, 1);
  fluid_player_seek(player, 0);
  fluid_player_play(player);
}

void tuneengine::publish() {
  playback now;
  if (isplaying(current_)) now = {current_, fluid_player_get_current_tick(playerof(current_))};
  now_.store(now, std::memory_order_release);
}

}  // namespace cashvale::sound
