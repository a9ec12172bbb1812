// The record map: cash in 1, holdings in 2..31, prices in 32..61, then days, level and loan.
#include "savegame/savedgame.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "market/board.h"
#include "market/numbers.h"

namespace cashvale {
namespace {

// Carries a game between the live state and the numbered records of its file. Writing and reading
// both walk recordorder(): layoutgame turns each field into a tagged value through valueof and
// lays the encoded bytes at the record's offset, while decodegame decodes each record and hands it
// to readflag or readnumberrecord, stopping at the first fault. unsavable puts outgoing texts
// through the same classifywholetext test that reading uses.
bool issharesrecord(int record) { return record >= sharesrecord(1) && record <= sharesrecord(rowcount); }
bool ispricerecord(int record) { return record >= pricerecord(1) && record <= pricerecord(rowcount); }

taggedvalue numbertext(double value) { return plainform(value); }

// A record that matches none of the tests is taken to be the loan, so pass only numbers from the
// record map. Blank cash becomes an empty string, which readnumberrecord turns back into no cash.
// Rows count from 0 in the arrays: record 32 gives prices[0].
taggedvalue valueof(const savedgame& game, int record) {
  if (record == cashrecord) return game.cash ? numbertext(*game.cash) : taggedvalue{std::string()};
  if (issharesrecord(record)) return numbertext(game.shares[record - sharesrecord(1)]);
  if (ispricerecord(record)) return numbertext(game.prices[record - pricerecord(1)]);
  if (record == daysrecord) return numbertext(game.daysleft);
  if (record == levelrecord) return game.level;
  return game.loan ? taggedvalue{*game.loan} : taggedvalue{};
}

gamefault faultin(int record, gameproblem problem) { return gamefault{problem, record}; }

// Level and loan are kept as 16-bit integers; the loan may be empty.
std::optional<gamefault> readflag(savedgame& game, int record, const taggedvalue& value) {
  const auto* number = std::get_if<std::int16_t>(&value);
  if (record == levelrecord) {
    if (!number) return faultin(record, gameproblem::notanumber);
    game.level = *number;
  } else if (number) {
    game.loan = *number;
  } else if (std::holds_alternative<std::monostate>(value)) {
    game.loan.reset();
  } else {
    return faultin(record, gameproblem::notanumber);
  }
  return std::nullopt;
}

// Everything else is a number kept as its text; only the cash may be blank.
std::optional<gamefault> readnumberrecord(savedgame& game, int record, const taggedvalue& value) {
  const std::string text = textof(value);
  if (record == cashrecord && text.empty()) {
    game.cash.reset();
    return std::nullopt;
  }
  // Classified as text first, because a whole number past 2^53 may already be rounded once it is a
  // double.
  switch (classifywholetext(text)) {
    case wholetext::whole:
      break;
    case wholetext::toolarge:
      return faultin(record, gameproblem::toolargenumber);
    case wholetext::notwhole:
      return faultin(record, gameproblem::notanumber);
  }
  const double number = readnumber(text);
  if (record == cashrecord) {
    game.cash = number;
  } else if (issharesrecord(record)) {
    if (number < 0) return faultin(record, gameproblem::negativeholding);
    game.shares[record - sharesrecord(1)] = number;
  } else if (ispricerecord(record)) {
    game.prices[record - pricerecord(1)] = number;
  } else {
    // Only the day count gets this far, as decodegame sends level and loan to readflag.
    if (number < 1) return faultin(record, gameproblem::nodaysleft);
    game.daysleft = number;
  }
  return std::nullopt;
}

}  // namespace

std::optional<savefault> unsavable(const savedgame& game) {
  for (int record : recordorder()) {
    const taggedvalue value = valueof(game, record);
    const auto* text = std::get_if<std::string>(&value);
    if (!text || (record == cashrecord && text->empty())) continue;
    if (text->size() > longesttext) return savefault{saveproblem::toolong, record, *text};
    if (classifywholetext(*text) == wholetext::whole) continue;
    const double number = readnumber(*text);
    // Sorts out why the text was refused: 2.5 truncates to 2 and so is notwhole, as is anything
    // not finite, while a finite number equal to its own truncation is reported as toolarge.
    const bool whole = std::isfinite(number) && std::trunc(number) == number;
    return savefault{whole ? saveproblem::toolarge : saveproblem::notwhole, record, *text};
  }
  return std::nullopt;
}

savedgame savedgameof(const gamestate& state) {
  // The values are matched by position, so their order must follow the struct's; shares and prices
  // share a type, and swapping them would still compile.
  return savedgame{state.cash, state.shares, state.prices, state.daysleft, state.level, state.loan};
}

void loadinto(const savedgame& game, gamestate& state) {
  state.cash = game.cash;
  state.daysleft = game.daysleft;
  state.loan = game.loan;
  state.level = game.level;
  state.shares = game.shares;
  state.prices = game.prices;
  // Comes last because it rebuilds the board from the shares and prices just copied.
  restart(state);
}

bytes layoutgame(const savedgame& game, bytes head) {
  for (int record : recordorder()) {
    const bytes value = encodevalue(valueof(game, record));
    const std::size_t at = recordoffset(record);
    // Only ever grows the buffer, so old bytes past the value survive, and it must come before the
    // copy, which needs the room to exist.
    if (head.size() < at + value.size()) head.resize(at + value.size(), 0);
    std::copy(value.begin(), value.end(), head.begin() + std::ptrdiff_t(at));
  }
  return head;
}

std::variant<savedgame, gamefault> decodegame(std::span<const std::uint8_t> head) {
  // A value that starts at or past the end would read as empty, and an empty
  // day count is nothing the day advance can count down.
  if (head.size() <= recordoffset(loanrecord)) return gamefault{gameproblem::tooshort};
  savedgame game;
  for (int record : recordorder()) {
    // The length test above keeps this offset inside head, the loan's record being the last;
    // subspan with an offset past the end is undefined.
    const auto decoded = decodevalue(head.subspan(recordoffset(record)));
    if (const auto* fault = std::get_if<valuefault>(&decoded)) {
      if (const auto* unknown = std::get_if<unknowntype>(fault))
        return gamefault{gameproblem::unknowntype, record, unknown->code};
      return faultin(record, gameproblem::cutoff);
    }
    const taggedvalue& value = std::get<taggedvalue>(decoded);
    const bool isflag = record == levelrecord || record == loanrecord;
    if (const auto fault = isflag ? readflag(game, record, value) : readnumberrecord(game, record, value))
      return *fault;
  }
  return game;
}

}  // namespace cashvale
