// The high-score table's rules and its text: one line per game, tab between fields.
#include "savegame/highscores.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace cashvale {
namespace {

// Ranks finished games and turns the table into tab-separated text and back. endedgame makes an
// entry from the game state, with cash and date clamped to ranges that readline accepts.
// readscoretext checks the heading, reads line by line and passes what it got through besttable,
// which sorts by ranksabove and cuts to tablelength. A bad line costs only itself and sets
// damaged, while a wrong heading drops the whole text.
const std::string_view heading = "Cashvale high scores, format 1";
const std::string_view legend = "# result, cash, days played, date and time (UTC), new or loaded game, name";
const std::string_view wonword = "Won";
const std::string_view objectiveword = "Objective ";
const std::string_view loadedword = "loaded";
const std::string_view newword = "new";

// Whole numbers of cash up to 2^53 are kept exactly by the game.
constexpr std::int64_t largestcash = std::int64_t(1) << 53;
constexpr std::int64_t largestdays = 1'000'000'000'000;
// 1970-01-01 to 9999-12-31 23:59:59.
constexpr std::int64_t latestwhen = 253402300799;

// Within 0 to latestwhen the year has four digits and the text 19 characters, the length readdate
// insists on. For 90061 the day is 1970-01-02 and the 3661 seconds left give 01:01:01.
std::string datetext(std::int64_t when) {
  using namespace std::chrono;
  const sys_seconds time{seconds(when)};
  const sys_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{time - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(date.year()), unsigned(date.month()),
                unsigned(date.day()), int(clock.hours().count()), int(clock.minutes().count()),
                int(clock.seconds().count()));
  return text;
}

template <class number>
std::optional<number> wholenumber(std::string_view text) {
  number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars succeeds even when it stops early: "12x" gives 12 with end on the x, so end must be
  // compared too. A value too large for the type comes back as an error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || text[0] == '+') return std::nullopt;
  return value;
}

std::optional<std::int64_t> readdate(std::string_view text) {
  // "YYYY-MM-DD HH:MM:SS"
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  const auto part = [&](std::size_t at, std::size_t length) -> std::optional<int> {
    const std::string_view digits = text.substr(at, length);
    // wholenumber would take a minus sign, and an hour of "-1" would then pass the upper limits
    // below.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return wholenumber<int>(digits);
  };
  const auto y = part(0, 4), mo = part(5, 2), d = part(8, 2), h = part(11, 2), mi = part(14, 2), s = part(17, 2);
  if (!y || !mo || !d || !h || !mi || !s || *y < 1970 || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
  using namespace std::chrono;
  const year_month_day date{year(*y), month(unsigned(*mo)), day(unsigned(*d))};
  // Turns down days the calendar lacks, such as 2023-02-29, and months outside 1 to 12.
  if (!date.ok()) return std::nullopt;
  return std::int64_t(sys_days(date).time_since_epoch().count()) * 86400 + *h * 3600 + *mi * 60 + *s;
}

// Empty fields are kept, so a line with five tabs always gives six parts. The parts are views into
// the line's text and last no longer than it does.
std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> found;
  for (;;) {
    const std::size_t tab = line.find('\t');
    found.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return found;
    line.remove_prefix(tab + 1);
  }
}

std::optional<scoreentry> readline(std::string_view line) {
  const std::vector<std::string_view> parts = fields(line);
  if (parts.size() != 6) return std::nullopt;
  scoreentry entry;
  if (parts[0] == wonword) {
    entry.won = true;
    // A win counts as objective 3 here as in endedgame, so an entry compares equal after being
    // written and read.
    entry.objective = 3;
  } else if (parts[0].size() == objectiveword.size() + 1 && parts[0].starts_with(objectiveword) &&
             parts[0].back() >= '1' && parts[0].back() <= '3') {
    entry.objective = parts[0].back() - '0';
  } else {
    return std::nullopt;
  }
  const auto cash = wholenumber<std::int64_t>(parts[1]);
  const auto days = wholenumber<std::int64_t>(parts[2]);
  const auto when = readdate(parts[3]);
  // Past 2^53 a double can no longer hold every whole number, so the conversion below could change
  // the amount.
  if (!cash || *cash > largestcash || *cash < -largestcash) return std::nullopt;
  if (!days || *days < 0 || *days > largestdays || !when) return std::nullopt;
  entry.cash = double(*cash);
  entry.days = *days;
  entry.when = *when;
  if (parts[4] != loadedword && parts[4] != newword) return std::nullopt;
  entry.loaded = parts[4] == loadedword;
  // The name must already be as tablename would leave it. This relies on tablename changing
  // nothing when it is applied a second time.
  if (parts[5].empty() || tablename(parts[5]) != parts[5]) return std::nullopt;
  entry.name = parts[5];
  return entry;
}

bool iscontrol(unsigned char c) { return c < 0x20 || c == 0x7f; }

}  // namespace

// Entries alike in all four keys give false both ways round, as the sort needs. Name, days and
// loaded play no part.
bool ranksabove(const scoreentry& a, const scoreentry& b) {
  if (a.won != b.won) return a.won;
  if (a.objective != b.objective) return a.objective > b.objective;
  if (a.cash != b.cash) return a.cash > b.cash;
  return a.when < b.when;
}

std::vector<scoreentry> besttable(std::vector<scoreentry> entries) {
  std::stable_sort(entries.begin(), entries.end(), ranksabove);
  // Among equal entries at the cut, those that came first in the input stay.
  if (entries.size() > tablelength) entries.resize(tablelength);
  return entries;
}

std::size_t newestentry(const std::vector<scoreentry>& entries) {
  std::size_t newest = 0;
  for (std::size_t i = 1; i < entries.size(); ++i)
    if (entries[i].when > entries[newest].when) newest = i;
  return newest;
}

std::optional<std::size_t> findentry(const std::vector<scoreentry>& entries, const scoreentry& entry) {
  const auto found = std::find(entries.begin(), entries.end(), entry);
  if (found == entries.end()) return std::nullopt;
  return std::size_t(found - entries.begin());
}

std::int64_t daysplayed(const gamestate& state) {
  if (state.history.empty()) return 0;
  // The last day's number less one: a history ending on day 8 gives 7 days played.
  return state.history.daynumber(state.history.size() - 1) - 1;
}

std::optional<scoreentry> endedgame(const gamestate& state, bool won, bool loaded, std::string name,
                                    std::int64_t when) {
  // Tested before won is looked at, so even a win gives no entry when the level is out of range.
  if (state.level < 1 || state.level > 3) return std::nullopt;
  scoreentry entry;
  entry.name = tablename(name);
  entry.won = won;
  entry.objective = won ? 3 : state.level;
  // Drops the fraction towards zero, 1234.9 becoming 1234. The limits keep the value within what
  // scoretext can convert to an integer exactly.
  entry.cash = std::clamp(std::trunc(state.cashorzero()), -double(largestcash), double(largestcash));
  entry.days = std::min(daysplayed(state), largestdays);
  entry.when = std::clamp<std::int64_t>(when, 0, latestwhen);
  entry.loaded = loaded;
  return entry;
}

std::string tablename(std::string_view name) {
  std::string clean(name);
  for (char& c : clean)
    if (iscontrol(static_cast<unsigned char>(c))) c = ' ';
  const std::size_t first = clean.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  clean = clean.substr(first, clean.find_last_not_of(' ') - first + 1);
  if (clean.size() > longestname) {
    // cut is the first byte to go. With 99 plain bytes and then a two-byte character, byte 100 is
    // a continuation byte, so cut backs up to 99 and the whole character is dropped.
    std::size_t cut = longestname;
    // Never in the middle of a UTF-8 sequence: back up over continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(clean[cut]) & 0xc0) == 0x80) --cut;
    clean.resize(cut);
    // The cut can leave a blank at the end. Without this a second pass would shorten the name
    // again, and readline would turn down the line.
    clean.erase(clean.find_last_not_of(' ') + 1);
  }
  return clean;
}

std::string scoretext(const std::vector<scoreentry>& entries) {
  std::string text;
  (((text += heading) += '\n') += legend) += '\n';
  for (const scoreentry& entry : entries) {
    if (entry.won)
      text += wonword;
    else
      (text += objectiveword) += char('0' + std::clamp(entry.objective, 1, 3));
    text += '\t';
    (text += std::to_string(std::int64_t(entry.cash))) += '\t';
    (text += std::to_string(entry.days)) += '\t';
    (text += datetext(entry.when)) += '\t';
    (text += entry.loaded ? loadedword : newword) += '\t';
    (text += entry.name) += '\n';
  }
  return text;
}

readtable readscoretext(std::string_view text, bool cutshort) {
  readtable table;
  table.damaged = cutshort;
  std::size_t at = 0;
  bool first = true;
  // An empty text skips the loop and gives an empty table, which counts as damaged only if
  // cutshort says so.
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) {
      // A last line with no newline was cut off: what it holds may be only part of a field.
      table.damaged = true;
      break;
    }
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    // Takes lines ended by a carriage return and newline as well, before the heading is compared.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (first) {
      first = false;
      if (line != heading) {
        // Not a table of this game's: nothing in it is taken.
        table.damaged = true;
        return table;
      }
      continue;
    }
    // The legend that scoretext writes is skipped here, as is any other line starting with "#".
    if (line.empty() || line.starts_with('#')) continue;
    if (line.size() > longestline) {
      table.damaged = true;
      continue;
    }
    if (auto entry = readline(line))
      table.entries.push_back(std::move(*entry));
    else
      table.damaged = true;
  }
  if (first && !text.empty()) table.damaged = true;
  // The lines may stand in any order and number more than tablelength, so the ranking is done
  // afresh.
  table.entries = besttable(std::move(table.entries));
  return table;
}

}  // namespace cashvale
