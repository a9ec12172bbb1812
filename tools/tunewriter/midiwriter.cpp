// Turns notated parts into the chunks and events of a standard MIDI file.
#include "midiwriter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "notation.h"

namespace cashvale::tunewriter {
namespace {

// Builds the bytes of a MIDI file from a song in three stages: each part's notation is read and
// the lengths compared, each track is collected as a list of events with absolute ticks, and the
// list is then sorted and written with delta times. The conductor track and the instrument tracks
// share that last stage, so they may add events in any order. All tracks get the same end tick.
constexpr int drumchannel = 9;

struct event {
  int tick;
  int order;  // at the same tick: note-offs first, so a repeated key is not cut short
  std::vector<std::uint8_t> bytes;
};

// The values are the sort order within one tick. Settings come before note-ons so that the first
// note already has its program and volume, and the end of the track comes after everything else.
enum : int { noteoff = 0, setting = 1, noteon = 2, endoftrack = 3 };

// Writes the highest byte first and drops whatever lies above the requested count, so the value
// must fit.
void appendbig(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::vector<std::uint8_t> meta(std::uint8_t type, const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> bytes{0xFF, type};
  appendvarlen(bytes, static_cast<std::uint32_t>(data.size()));
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

// The braces choose the iterator-range constructor, since string iterators cannot be converted to
// bytes.
std::vector<std::uint8_t> text(const std::string& words) { return {words.begin(), words.end()}; }

std::vector<std::uint8_t> controller(int channel, int number, int value) {
  // Values outside the range are clamped rather than refused, because a data byte with its high
  // bit set would be read as a status byte.
  return {static_cast<std::uint8_t>(0xB0 | channel), static_cast<std::uint8_t>(number),
          static_cast<std::uint8_t>(std::clamp(value, 0, 127))};
}

// Events in time order; delta times between them; the end-of-track event last.
void appendtrack(std::vector<std::uint8_t>& file, std::vector<event> events) {
  // The stable sort keeps events of equal tick and order as they were added, so a track's name
  // stays ahead of its program and controllers.
  std::stable_sort(events.begin(), events.end(), [](const event& a, const event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::vector<std::uint8_t> track;
  int now = 0;
  for (const event& e : events) {
    // Sorted ticks never step back, so the difference is not negative. Events at ticks 0, 0 and
    // 720 get deltas 0, 0 and 720.
    appendvarlen(track, static_cast<std::uint32_t>(e.tick - now));
    track.insert(track.end(), e.bytes.begin(), e.bytes.end());
    now = e.tick;
  }
  file.insert(file.end(), {'M', 'T', 'r', 'k'});
  // The chunk states its size before its data, which is why the track is built apart first.
  appendbig(file, static_cast<std::uint32_t>(track.size()), 4);
  file.insert(file.end(), track.begin(), track.end());
}

std::vector<event> conductor(const song& tune, int length) {
  std::vector<event> events;
  events.push_back({0, setting, meta(0x03, text(tune.title))});
  // Time signature: beats, the quarter note as the beat (2^2), 24 clocks a click, 8 32nds a quarter.
  events.push_back({0, setting, meta(0x58, {static_cast<std::uint8_t>(tune.beatsperbar), 2, 24, 8})});
  if (tune.tempi.empty() || tune.tempi.front().beat != 0)
    throw std::invalid_argument("the first tempo must be at beat 0");
  for (const tempochange& change : tune.tempi) {
    // The lower bound also keeps the value within three bytes: 20 beats a minute is 3,000,000
    // microseconds a beat, while 138 rounds to 434,783.
    if (change.bpm < 20 || change.bpm > 300) throw std::invalid_argument("a tempo is 20 to 300 beats a minute");
    const int tick = change.beat * ticksperbeat;
    if (tick > length) throw std::invalid_argument("a tempo change lies after the end");
    std::vector<std::uint8_t> perquarter;
    appendbig(perquarter, static_cast<std::uint32_t>(std::lround(60'000'000.0 / change.bpm)), 3);
    events.push_back({tick, setting, meta(0x51, perquarter)});
  }
  events.push_back({length, endoftrack, meta(0x2F, {})});
  return events;
}

std::vector<event> instrument(const part& voice, const phrase& notes, int length) {
  if (voice.channel < 0 || voice.channel > 15) throw std::invalid_argument(voice.name + ": a channel is 0 to 15");
  if (voice.program < 0 || voice.program > 127) throw std::invalid_argument(voice.name + ": a program is 0 to 127");
  const int channel = voice.channel;
  std::vector<event> events;
  events.push_back({0, setting, meta(0x03, text(voice.name))});
  // On the drum channel the key picks the instrument, so no program change is sent and the part's
  // program goes unused.
  if (channel != drumchannel)
    events.push_back(
        {0, setting, {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(voice.program)}});
  // Controllers 7, 10, 91 and 93 are volume, pan, reverb and chorus. They belong to the channel,
  // so parts that share one should agree on them.
  events.push_back({0, setting, controller(channel, 7, voice.volume)});
  events.push_back({0, setting, controller(channel, 10, voice.pan)});
  events.push_back({0, setting, controller(channel, 91, voice.reverb)});
  events.push_back({0, setting, controller(channel, 93, voice.chorus)});
  for (const timednote& note : notes.notes) {
    // The notation checks only the written key, so the range is checked again after transposing.
    const int key = note.key + voice.transpose;
    if (key < 0 || key > 127) throw std::invalid_argument(voice.name + ": a transposed key leaves 0 to 127");
    const auto status = static_cast<std::uint8_t>(channel);
    const auto k = static_cast<std::uint8_t>(key);
    events.push_back(
        {note.start, noteon, {static_cast<std::uint8_t>(0x90 | status), k, static_cast<std::uint8_t>(note.velocity)}});
    // A note is held no longer than its written length, so its note-off cannot fall after the end
    // of the track.
    events.push_back({note.start + note.length, noteoff, {static_cast<std::uint8_t>(0x80 | status), k, 0x40}});
  }
  events.push_back({length, endoftrack, meta(0x2F, {})});
  return events;
}

}  // namespace

void appendvarlen(std::vector<std::uint8_t>& out, std::uint32_t value) {
  if (value > 0x0FFFFFFF) throw std::invalid_argument("a variable-length number holds at most 28 bits");
  std::uint8_t groups[4];
  int count = 0;
  // The groups are collected lowest first and written in reverse. 480 splits into 0x60 and 3 and
  // is written as 0x83 0x60. The loop runs at least once, so 0 still gives one byte, and the
  // 28-bit limit keeps it within four groups.
  do {
    groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
  out.push_back(groups[0]);
}

std::vector<std::uint8_t> writemidi(const song& tune) {
  if (tune.parts.empty()) throw std::invalid_argument("a song needs at least one part");
  std::vector<phrase> phrases;
  for (const part& voice : tune.parts) {
    try {
      // phrases keeps the order of the parts, and the loops below rely on the shared index.
      phrases.push_back(readnotation(voice.notes, tune.beatsperbar));
    } catch (const std::invalid_argument& fault) {
      throw std::invalid_argument(voice.name + ": " + fault.what());
    }
  }
  // The first part sets the length. A part that is a bar short is refused by name instead of being
  // padded with silence.
  const int length = phrases.front().length;
  for (std::size_t i = 0; i < phrases.size(); ++i)
    if (phrases[i].length != length)
      throw std::invalid_argument(tune.parts[i].name + ": the part is " + std::to_string(phrases[i].length) +
                                  " ticks long, the first part " + std::to_string(length));

  // The header's data is 6 bytes long: format 1, the number of tracks including the conductor's,
  // and the ticks per quarter note.
  std::vector<std::uint8_t> file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  appendbig(file, static_cast<std::uint32_t>(tune.parts.size() + 1), 2);
  appendbig(file, ticksperbeat, 2);
  appendtrack(file, conductor(tune, length));
  for (std::size_t i = 0; i < tune.parts.size(); ++i) appendtrack(file, instrument(tune.parts[i], phrases[i], length));
  return file;
}

}  // namespace cashvale::tunewriter
