// The statistics file's text: a heading, then each value on a line of its own after its name and a tab.
#include "savegame/statistics.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace cashvale {
namespace {

const std::string_view heading = "Cashvale statistics, format 1";
const std::string_view legend = "# changed only when a game ends; the best cash and the longest game once one has";
const std::string_view wonkey = "won";
const std::array<std::string_view, 3> overkeys{"game over at objective 1", "game over at objective 2",
                                               "game over at objective 3"};
const std::string_view cashkey = "best cash";
const std::string_view dayskey = "longest game in days";

// Far more games than anyone plays, and small enough that their sum never overflows.
constexpr std::int64_t largestcount = 1'000'000'000'000'000;
constexpr std::int64_t largestcash = std::int64_t(1) << 53;
constexpr std::int64_t largestdays = 1'000'000'000'000;
// A file the game wrote is a few hundred bytes; lines longer than this are not its own.
constexpr std::size_t longeststatisticsline = 200;

std::optional<std::int64_t> wholenumber(std::string_view text, std::int64_t least, std::int64_t most) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  if (value < least || value > most) return std::nullopt;
  return value;
}

void addline(std::string& text, std::string_view key, std::int64_t value) {
  (((text += key) += '\t') += std::to_string(value)) += '\n';
}

}  // namespace

std::optional<double> gamestatistics::wonshare() const {
  const std::int64_t games = played();
  if (games == 0) return std::nullopt;
  return double(won) / double(games);
}

gamestatistics counted(gamestatistics statistics, const scoreentry& ended) {
  std::int64_t& count =
      ended.won ? statistics.won : statistics.overat[std::size_t(std::clamp(ended.objective, 1, 3) - 1)];
  count = std::min(count + 1, largestcount);
  const double cash = std::clamp(ended.cash, -double(largestcash), double(largestcash));
  statistics.bestcash = std::max(statistics.bestcash.value_or(cash), cash);
  const std::int64_t days = std::clamp<std::int64_t>(ended.days, 0, largestdays);
  statistics.longestdays = std::max(statistics.longestdays.value_or(days), days);
  return statistics;
}

std::string statisticstext(const gamestatistics& statistics) {
  std::string text;
  (((text += heading) += '\n') += legend) += '\n';
  addline(text, wonkey, statistics.won);
  for (std::size_t objective = 0; objective < overkeys.size(); ++objective)
    addline(text, overkeys[objective], statistics.overat[objective]);
  if (statistics.bestcash) addline(text, cashkey, std::int64_t(*statistics.bestcash));
  if (statistics.longestdays) addline(text, dayskey, *statistics.longestdays);
  return text;
}

readstatistics readstatisticstext(std::string_view text, bool cutshort) {
  readstatistics read;
  read.damaged = cutshort;
  if (text.empty()) return read;
  std::vector<std::string_view> seen;
  std::size_t at = 0;
  bool first = true;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) {
      // A last line with no newline was cut off: its number may be only its first digits.
      read.damaged = true;
      break;
    }
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (first) {
      first = false;
      if (line != heading) {
        // Not a statistics file of this game's: nothing in it is taken.
        read.damaged = true;
        return read;
      }
      continue;
    }
    if (line.empty() || line.starts_with('#')) continue;
    const std::size_t tab = line.find('\t');
    if (line.size() > longeststatisticsline || tab == std::string_view::npos) {
      read.damaged = true;
      continue;
    }
    const std::string_view key = line.substr(0, tab), value = line.substr(tab + 1);
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
      read.damaged = true;  // the first of two is the one taken
      continue;
    }
    gamestatistics& into = read.statistics;
    const auto overkey = std::find(overkeys.begin(), overkeys.end(), key);
    bool taken = false;
    if (key == wonkey || overkey != overkeys.end()) {
      if (const auto count = wholenumber(value, 0, largestcount)) {
        (key == wonkey ? into.won : into.overat[std::size_t(overkey - overkeys.begin())]) = *count;
        taken = true;
      }
    } else if (key == cashkey) {
      if (const auto cash = wholenumber(value, -largestcash, largestcash)) {
        into.bestcash = double(*cash);
        taken = true;
      }
    } else if (key == dayskey) {
      if (const auto days = wholenumber(value, 0, largestdays)) {
        into.longestdays = *days;
        taken = true;
      }
    }
    if (taken)
      seen.push_back(key);
    else
      read.damaged = true;
  }
  if (first) read.damaged = true;
  // Every count is written each time, and the best cash and longest game once a game has ended.
  const bool ended = read.statistics.played() > 0;
  const auto has = [&seen](std::string_view key) { return std::find(seen.begin(), seen.end(), key) != seen.end(); };
  if (!has(wonkey) || !std::all_of(overkeys.begin(), overkeys.end(), has)) read.damaged = true;
  if (has(cashkey) != ended || has(dayskey) != ended) read.damaged = true;
  return read;
}

}  // namespace cashvale
