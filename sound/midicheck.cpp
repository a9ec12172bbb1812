// Walks every chunk and event of a MIDI file, refusing anything malformed or incomplete.
#include "sound/midicheck.h"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace cashvale::sound {
namespace {

// Decides whether a MIDI file is fit to play and sums up what it sounds. checkmidi reads the
// header, then takes chunks until it has found as many tracks as the header declares, giving each
// track's body to checktrack and merging the facts that come back. All parsing goes through
// cursor, whose reads return nothing instead of running past the end, and one such failure refuses
// the whole file. readtunefile stands apart: it loads a file's bytes under a size cap.
constexpr std::size_t largesttune = 4u << 20;
constexpr int mosttracks = 128;  // FluidSynth's player holds no more

// A forward-only reader over bytes it does not own, so they must outlive it. at_ never passes the
// end, which keeps left() from wrapping round. A failed big or take leaves the position where it
// was, but a failed varlen may have used up some bytes.
class cursor {
 public:
  explicit cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool done() const { return at_ == bytes_.size(); }
  std::size_t left() const { return bytes_.size() - at_; }

  std::optional<std::uint8_t> byte() {
    if (done()) return std::nullopt;
    return bytes_[at_++];
  }

  std::optional<std::uint32_t> big(int count) {
    if (left() < static_cast<std::size_t>(count)) return std::nullopt;
    std::uint32_t value = 0;
    // The most significant byte comes first: 01 E0 gives 1 * 256 + 224 = 480. A count above 4
    // would push the first bytes out of the 32-bit value.
    for (int i = 0; i < count; ++i) value = value << 8 | bytes_[at_++];
    return value;
  }

  // A variable-length number of at most four bytes.
  std::optional<std::uint32_t> varlen() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const auto next = byte();
      if (!next) return std::nullopt;
      // Each byte adds seven bits, and a set top bit means more follow: 81 48 gives 1 * 128 + 72 =
      // 200. A fourth byte that still has its top bit set is refused.
      value = value << 7 | (*next & 0x7Fu);
      if ((*next & 0x80u) == 0) return value;
    }
    return std::nullopt;
  }

  std::optional<std::span<const std::uint8_t>> take(std::size_t count) {
    if (left() < count) return std::nullopt;
    const auto part = bytes_.subspan(at_, count);
    at_ += count;
    return part;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// Data bytes that channel messages of each kind carry, by the status's high nibble.
int databytes(std::uint8_t status) {
  const int kind = status >> 4;
  return kind == 0xC || kind == 0xD ? 1 : 2;
}

// The fixed lengths FluidSynth insists on for the meta events it reads.
bool metalengthfits(std::uint8_t type, std::size_t length) {
  switch (type) {
    case 0x2F:
      return length == 0;  // end of track
    case 0x51:
      return length == 3;  // tempo
    case 0x54:
      return length == 5;  // SMPTE offset
    case 0x58:
      return length == 4;  // time signature
    case 0x59:
      return length == 2;  // key signature
    default:
      return true;
  }
}

struct trackfacts {
  long long length = 0;
  int notes = 0;
  std::vector<std::pair<int, int>> programs;
  std::array<std::set<std::pair<int, int>>, 16> sounding;
  bool choosesbanks = false;
  std::vector<noteevent> noteevents;
  std::vector<tempochange> tempi;
};

std::optional<trackfacts> checktrack(std::span<const std::uint8_t> body) {
  cursor in(body);
  trackfacts facts;
  int running = -1;  // the last channel status, for running status; -1 after system and meta events
  while (!in.done()) {
    const auto delta = in.varlen();
    const auto first = in.byte();
    if (!delta || !first) return std::nullopt;
    facts.length += *delta;
    int status = *first;
    int pending = -1;  // a data byte already read under running status
    if (status < 0x80) {
      if (running < 0) return std::nullopt;
      pending = status;
      status = running;
    }
    if (status < 0xF0) {
      running = status;
      int data[2]{0, 0};
      for (int i = 0; i < databytes(static_cast<std::uint8_t>(status)); ++i) {
        if (i == 0 && pending >= 0) {
          data[i] = pending;
          continue;
        }
        const auto value = in.byte();
        if (!value || *value >= 0x80) return std::nullopt;
        data[i] = *value;
      }
      const int kind = status >> 4, channel = status & 0xF;
      if (kind == 0x9 && data[1] > 0) {
        ++facts.notes;
        facts.sounding[channel].emplace(data[0], data[1]);
      }
      if (kind == 0x9 || kind == 0x8)
        facts.noteevents.push_back({facts.length, channel, data[0], kind == 0x9 ? data[1] : 0});
      if (kind == 0xB && (data[0] == 0 || data[0] == 32)) facts.choosesbanks = true;
      if (kind == 0xC) facts.programs.emplace_back(channel, data[0]);
    } else if (status == 0xF0) {
      running = -1;
      facts.choosesbanks = true;
      const auto length = in.varlen();
      if (!length || !in.take(*length)) return std::nullopt;
    } else if (status == 0xFF) {
      running = -1;
      const auto type = in.byte();
      const auto length = in.varlen();
      if (!type || !length || !metalengthfits(*type, *length)) return std::nullopt;
      const auto data = in.take(*length);
      if (!data) return std::nullopt;
      if (*type == 0x51) {
        const int microseconds = (*data)[0] << 16 | (*data)[1] << 8 | (*data)[2];
        if (microseconds == 0) return std::nullopt;
        facts.tempi.push_back({facts.length, microseconds});
      }
      if (*type == 0x2F) return in.done() ? std::optional(facts) : std::nullopt;
    } else {
      return std::nullopt;  // system messages other than SysEx have no place in a file
    }
  }
  return std::nullopt;  // no end-of-track event
}

bool printable(std::span<const std::uint8_t> id) {
  return std::all_of(id.begin(), id.end(), [](std::uint8_t c) { return c >= 0x20 && c < 0x7F; });
}

}  // namespace

std::optional<midisummary> checkmidi(std::span<const std::uint8_t> bytes) {
  cursor in(bytes);
  const auto magic = in.take(4);
  if (!magic || std::string_view(reinterpret_cast<const char*>(magic->data()), 4) != "MThd") return std::nullopt;
  const auto headerlength = in.big(4);
  const auto format = in.big(2);
  const auto tracks = in.big(2);
  const auto division = in.big(2);
  if (!headerlength || *headerlength != 6 || !format || *format > 1 || !tracks || *tracks < 1 || *tracks > mosttracks ||
      (*format == 0 && *tracks != 1) || !division || *division == 0 || (*division & 0x8000))
    return std::nullopt;

  midisummary summary;
  summary.format = static_cast<int>(*format);
  summary.tracks = static_cast<int>(*tracks);
  summary.division = static_cast<int>(*division);
  for (int found = 0; found < summary.tracks;) {
    const auto id = in.take(4);
    const auto length = in.big(4);
    if (!id || !length || !printable(*id)) return std::nullopt;
    const auto body = in.take(*length);
    if (!body) return std::nullopt;
    if (std::string_view(reinterpret_cast<const char*>(id->data()), 4) != "MTrk") continue;  // an unknown chunk
    const auto facts = checktrack(*body);
    if (!facts) return std::nullopt;
    summary.length = std::max(summary.length, facts->length);
    summary.notes += facts->notes;
    summary.programs.insert(summary.programs.end(), facts->programs.begin(), facts->programs.end());
    for (std::size_t channel = 0; channel < facts->sounding.size(); ++channel)
      summary.sounding[channel].insert(facts->sounding[channel].begin(), facts->sounding[channel].end());
    summary.choosesbanks = summary.choosesbanks || facts->choosesbanks;
    summary.noteevents.insert(summary.noteevents.end(), facts->noteevents.begin(), facts->noteevents.end());
    summary.tempi.insert(summary.tempi.end(), facts->tempi.begin(), facts->tempi.end());
    ++found;
  }
  if (summary.notes == 0 || summary.length == 0) return std::nullopt;
  // Tracks play side by side: within a tick, each keeps its own order.
  const auto bytick = [](const auto& a, const auto& b) { return a.tick < b.tick; };
  std::stable_sort(summary.noteevents.begin(), summary.noteevents.end(), bytick);
  std::stable_sort(summary.tempi.begin(), summary.tempi.end(), bytick);
  return summary;
}

std::optional<std::vector<std::uint8_t>> readtunefile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  char block[8192];
  // The last, short block makes read fail but still leaves its bytes in gcount: 10000 bytes arrive
  // as 8192, then 1808, then 0, which ends the loop.
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    bytes.insert(bytes.end(), block, block + in.gcount());
    if (bytes.size() > largesttune) return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace cashvale::sound
