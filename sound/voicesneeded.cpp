// Lays each tune's notes out in seconds with the voices they hold, and finds the busiest moment.
#include "sound/voicesneeded.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace cashvale::sound {
namespace {

// The MIDI default until a tune sets its own: 120 beats a minute.
constexpr int defaulttempo = 500000;

// Seconds from a tune's start to each of its ticks, through its tempo changes.
class tuneclock {
 public:
  explicit tuneclock(const midisummary& tune) : tempi_(tune.tempi), division_(tune.division) {}

  double seconds(long long tick) const {
    double elapsed = 0;
    long long from = 0;
    int tempo = defaulttempo;
    for (const tempochange& change : tempi_) {
      if (change.tick >= tick) break;
      elapsed += ticksseconds(change.tick - from, tempo);
      from = change.tick;
      tempo = change.microseconds;
    }
    return elapsed + ticksseconds(tick - from, tempo);
  }

 private:
  double ticksseconds(long long ticks, int tempo) const { return double(ticks) * tempo / division_ / 1e6; }

  const std::vector<tempochange>& tempi_;
  int division_;
};

// A note's voices, from its strike until they fall silent, and how long they ring once let go.
struct sounding {
  double from = 0, to = 0;
  int voices = 0;
  double ringing = 0;  // its release and the slack
};

struct tuneprofile {
  std::vector<sounding> notes;
  std::vector<double> strikes;  // the moments a key is struck, each once
};

tuneprofile profile(const midisummary& tune, const notevoicelookup& lookup, double slack) {
  const tuneclock clock(tune);
  tuneprofile out;
  std::map<std::pair<int, int>, std::vector<std::pair<double, notevoices>>> held;  // by channel and key
  const auto letgo = [&](std::vector<std::pair<double, notevoices>>& notes, double at) {
    for (const auto& [from, started] : notes) {
      out.notes.push_back({from, at + started.releaseseconds + slack, started.voices, started.releaseseconds + slack});
    }
    notes.clear();
  };
  for (const noteevent& event : tune.noteevents) {
    auto& notes = held[{event.channel, event.key}];
    const double at = clock.seconds(event.tick);
    if (event.velocity > 0) {
      notes.emplace_back(at, lookup(event.channel, event.key, event.velocity));
      if (out.strikes.empty() || out.strikes.back() != at) out.strikes.push_back(at);
    } else {
      letgo(notes, at);
    }
  }
  const double end = clock.seconds(tune.length);
  for (auto& [key, notes] : held) letgo(notes, end);
  std::sort(out.notes.begin(), out.notes.end(), [](const sounding& a, const sounding& b) { return a.from < b.from; });
  return out;
}

// The most voices sounding at once.
int busiest(const std::vector<sounding>& notes) {
  std::vector<std::pair<double, int>> changes;  // a note's end sorts before another's strike at the same moment
  for (const sounding& note : notes) {
    changes.emplace_back(note.from, note.voices);
    changes.emplace_back(note.to, -note.voices);
  }
  std::sort(changes.begin(), changes.end());
  int now = 0, most = 0;
  for (const auto& [at, change] : changes) most = std::max(most, now += change);
  return most;
}

// The voices sounding at once when `next` starts at `at` seconds into `cut`: every
// note of `cut` that sounds then is let go and rings out, under the other's first notes.
int busiestswitch(const tuneprofile& cut, const tuneprofile& next, double at, double slack) {
  std::vector<sounding> both;
  double ringsuntil = at;
  for (const sounding& note : cut.notes) {
    if (note.from > at) break;
    if (note.to <= at) continue;
    both.push_back({at, std::min(note.to, at + note.ringing), note.voices, note.ringing});
    ringsuntil = std::max(ringsuntil, both.back().to);
  }
  for (const sounding& note : next.notes) {
    if (at + note.from >= ringsuntil + slack) break;
    both.push_back({at + note.from, at + note.to, note.voices, note.ringing});
  }
  return busiest(both);
}

}  // namespace

int voicesneeded(std::span<const midisummary> tunes, const notevoicelookup& lookup, double slackseconds) {
  std::vector<tuneprofile> profiles;
  for (const midisummary& tune : tunes) profiles.push_back(profile(tune, lookup, slackseconds));
  int most = 1;
  for (std::size_t cut = 0; cut < profiles.size(); ++cut) {
    most = std::max(most, busiest(profiles[cut].notes));
    // Cut short at a strike: until the next, its notes only fall silent, so no later moment is busier.
    for (std::size_t next = 0; next < profiles.size(); ++next)
      if (next != cut)
        for (const double at : profiles[cut].strikes)
          most = std::max(most, busiestswitch(profiles[cut], profiles[next], at, slackseconds));
  }
  return most;
}

}  // namespace cashvale::sound
