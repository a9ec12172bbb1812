// Reads the tune notation into timed notes, checking every bar's length on the way.
#include "notation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace cashvale::tunewriter {
namespace {

// Splits notation text at blanks and turns it into timed notes, using one reader object that moves
// a tick cursor forward token by token. Velocity and gate settings stay in force until changed,
// and a tied note is held back until its last token arrives. Bar lines produce no events but check
// the count of ticks, and finish refuses text that stops inside a bar or a tie. Faults are thrown
// with the offending token quoted, so no partial phrase is returned.
struct drumname {
  std::string_view name;
  int key;
};

// General MIDI percussion keys, played on channel 10.
constexpr std::array drums{
    drumname{"kick2", 35},      drumname{"kick", 36},   drumname{"rim", 37},      drumname{"snare", 38},
    drumname{"clap", 39},       drumname{"snare2", 40}, drumname{"floortom", 41}, drumname{"hat", 42},
    drumname{"pedalhat", 44},   drumname{"tomlo", 45},  drumname{"ohat", 46},     drumname{"tommid", 47},
    drumname{"crash", 49},      drumname{"tomhi", 50},  drumname{"ride", 51},     drumname{"ridebell", 53},
    drumname{"tambourine", 54}, drumname{"splash", 55}, drumname{"cowbell", 56},  drumname{"crash2", 57},
};

// Never returns, so callers may use an optional's value right after the test that calls this.
[[noreturn]] void fault(std::string_view token, std::string_view why) {
  throw std::invalid_argument("\"" + std::string(token) + "\": " + std::string(why));
}

// The whole text must be one number: empty text, trailing characters and values too large for an
// int give no result. A minus sign is accepted, which lets octave -1 be written, so callers check
// the range themselves.
std::optional<int> wholenumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A length in beats ("2", ".5", "1.5", "1/3") as a whole number of ticks.
int readlength(std::string_view text, std::string_view token) {
  // The length is kept as an exact fraction until the end, so no rounding creeps in. "1.5" becomes
  // 15/10, and 15 * 480 / 10 is 720 ticks.
  long long numerator = 0;
  long long denominator = 1;
  if (const auto slash = text.find('/'); slash != std::string_view::npos) {
    const auto top = wholenumber(text.substr(0, slash));
    const auto bottom = wholenumber(text.substr(slash + 1));
    if (!top || !bottom || *top <= 0 || *bottom <= 0) fault(token, "the length is not a fraction");
    numerator = *top;
    denominator = *bottom;
  } else {
    const auto point = text.find('.');
    // Without a point, the position is npos and the whole text is taken. Either side may be empty,
    // as in ".5" or "2.", but not both.
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) fault(token, "the length is missing");
    for (const std::string_view digits : {whole, fraction})
      if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        fault(token, "the length is not a number");
    if (fraction.size() > 6) fault(token, "the length has too many decimals");
    for (const char c : whole) numerator = numerator * 10 + (c - '0');
    for (const char c : fraction) {
      numerator = numerator * 10 + (c - '0');
      denominator *= 10;
    }
  }
  const long long scaled = numerator * ticksperbeat;
  // "1/3" is 160 ticks and passes; "1/7" does not divide 480 and is refused, as a rounded length
  // would leave its bar short or long.
  if (scaled % denominator != 0) fault(token, "the length is not a whole number of ticks");
  const long long ticks = scaled / denominator;
  if (ticks <= 0 || ticks > 64 * ticksperbeat) fault(token, "the length is out of range");
  return static_cast<int>(ticks);
}

std::optional<int> namedkey(std::string_view name) {
  for (const auto& drum : drums)
    if (drum.name == name) return drum.key;
  // A bare key number is written after an n, so "n60" is the same key as C4.
  if (name.size() > 1 && name[0] == 'n') return wholenumber(name.substr(1));

  static constexpr std::array<int, 7> naturals{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int key = naturals[static_cast<std::size_t>(name[0] - 'A')];
  std::size_t at = 1;
  // Signs add up, so "C##4" is 62. The octave belongs to the letter: "Cb4" is 59 and "B#4" is 72.
  for (; at < name.size() && (name[at] == '#' || name[at] == 'b'); ++at) key += name[at] == '#' ? 1 : -1;
  const auto octave = wholenumber(name.substr(at));
  if (!octave) return std::nullopt;
  // The result may lie outside 0 to 127; both callers check that.
  return key + (*octave + 1) * 12;
}

class reader {
 public:
  explicit reader(int beatsperbar) : barlength_(beatsperbar * ticksperbeat) {}

  void read(std::string_view token) {
    if (token == "|") return barline();
    // A token with a colon is always read as a note, so only a colon-free token can be a setting.
    // The token must not be empty, which the splitting in readnotation ensures.
    if (token[0] == 'v' && token.find(':') == std::string_view::npos) return setvelocity(token);
    if (token[0] == 'g' && token.find(':') == std::string_view::npos) return setgate(token);
    readnote(token);
  }

  phrase finish() {
    if (tie_) fault(tie_->token, "the tie leads nowhere");
    if (now_ != barstart_) fault("|", "the last bar is not closed by a bar line");
    std::stable_sort(done_.notes.begin(), done_.notes.end(),
                     [](const timednote& a, const timednote& b) { return a.start < b.start; });
    done_.length = now_;
    // The notes are moved out, so a reader serves for one text only.
    return std::move(done_);
  }

 private:
  // Start and velocity are those of the first token in the tie, however many follow. The token is
  // kept for the message if the tie is never completed.
  struct opentie {
    std::string token;
    std::vector<int> keys;
    int start;
    int velocity;
  };

  void barline() {
    // The bar must be exactly full, so a doubled bar line is refused as a bar of 0 ticks. An open
    // tie is left alone here and may cross into the next bar.
    if (now_ - barstart_ != barlength_)
      fault("|", "bar " + std::to_string(bars_ + 1) + " holds " + std::to_string(now_ - barstart_) + " ticks, not " +
                     std::to_string(barlength_));
    barstart_ = now_;
    ++bars_;
  }

  void setvelocity(std::string_view token) {
    const auto value = wholenumber(token.substr(1));
    if (!value || *value < 1 || *value > 127) fault(token, "a velocity is 1 to 127");
    velocity_ = *value;
  }

  void setgate(std::string_view token) {
    const auto value = wholenumber(token.substr(1));
    if (!value || *value < 1 || *value > 100) fault(token, "a gate is 1 to 100 percent");
    gate_ = *value;
  }

  void readnote(std::string_view token) {
    std::string_view body = token;
    // The parts are stripped from the end: first the tie mark, then the velocity, then the length.
    // A token must therefore be written as in "C4+E4:3/2@100~".
    const bool tied = body.ends_with('~');
    if (tied) body.remove_suffix(1);

    int velocity = velocity_;
    if (const auto at = body.find('@'); at != std::string_view::npos) {
      const auto value = wholenumber(body.substr(at + 1));
      if (!value || *value < 1 || *value > 127) fault(token, "a velocity is 1 to 127");
      velocity = *value;
      body = body.substr(0, at);
    }

    const auto colon = body.find(':');
    if (colon == std::string_view::npos) fault(token, "a note needs a length after ':'");
    const int length = readlength(body.substr(colon + 1), token);
    const std::string_view pitches = body.substr(0, colon);

    if (pitches == "r") {
      if (tie_) fault(token, "a tie cannot lead into a rest");
      if (tied) fault(token, "a rest cannot be tied");
      now_ += length;
      return checkbar(token);
    }

    std::vector<int> keys;
    for (std::size_t from = 0; from <= pitches.size();) {
      // An empty name, from a doubled or trailing plus, matches no key and is refused.
      const auto plus = std::min(pitches.find('+', from), pitches.size());
      const auto key = namedkey(pitches.substr(from, plus - from));
      if (!key || *key < 0 || *key > 127) fault(token, "not a note, a drum or a key from 0 to 127");
      keys.push_back(*key);
      from = plus + 1;
    }

    int start = now_;
    if (tie_) {
      // The keys are compared as numbers and in order, so C#4 may continue as Db4, but C4+E4 may
      // not continue as E4+C4.
      if (tie_->keys != keys) fault(token, "a tied note must continue with the same keys");
      start = tie_->start;
      // The note is struck once, so a velocity given on a later token of the tie has no effect.
      velocity = tie_->velocity;
      tie_.reset();
    }
    now_ += length;
    checkbar(token);

    if (tied) {
      tie_ = opentie{std::string(token), std::move(keys), start, velocity};
      return;
    }
    // The last part of a tie sets how long the whole note is held.
    const int held = std::max(1, (now_ - start) - length + length * gate_ / 100);
    for (const int key : keys) done_.notes.push_back({start, held, key, velocity});
  }

  void checkbar(std::string_view token) {
    // An overrun is reported at the note that causes it; a bar that is too short shows only at its
    // bar line.
    if (now_ - barstart_ > barlength_) fault(token, "the note runs over the bar line");
  }

  int barlength_;
  // Ticks from the start of the text; barstart_ is where the current bar began, and the two are
  // equal just after a bar line.
  int now_ = 0;
  int barstart_ = 0;
  // Counts closed bars, so messages add 1 to name the open one.
  int bars_ = 0;
  int velocity_ = 90;
  int gate_ = 90;
  std::optional<opentie> tie_;
  phrase done_;
};

}  // namespace

phrase readnotation(std::string_view text, int beatsperbar) {
  if (beatsperbar < 1) throw std::invalid_argument("a bar needs at least one beat");
  reader parts(beatsperbar);
  std::size_t at = 0;
  while (at < text.size()) {
    const auto begin = text.find_first_not_of(" \t\r\n", at);
    if (begin == std::string_view::npos) break;
    const auto end = std::min(text.find_first_of(" \t\r\n", begin), text.size());
    parts.read(text.substr(begin, end - begin));
    at = end;
  }
  return parts.finish();
}

// The text is passed twice because it is also the token to quote in an error.
int lengthinticks(std::string_view beats) { return readlength(beats, beats); }

int keynumber(std::string_view name) {
  const auto key = namedkey(name);
  if (!key || *key < 0 || *key > 127) fault(name, "not a note, a drum or a key from 0 to 127");
  return *key;
}

}  // namespace cashvale::tunewriter
