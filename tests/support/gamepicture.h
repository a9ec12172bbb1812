// A game set up from a small picture of the board, as a player would describe it:
//
//   setfrompicture(state, R"(
//     cash 10   stock 3000   days 55   objective 1   loan 1
//     ALD  price 301  last 100  held 10
//   )");
//
// A line that starts with a stock's symbol sets that row; any other line sets the
// status fields. A field the picture does not name keeps its value, and "blank"
// clears cash, stock value or loan. A word the picture does not know throws, so a
// mistyped picture fails the test instead of leaving a field as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "market/gamestate.h"
#include "market/stocktable.h"

namespace cashvale::testkit {

namespace picturewords {

inline std::optional<int> rowofsymbol(std::string_view word) {
  for (int row = 1; row <= rowcount; ++row) {
    std::string_view symbol = stock(row).symbol;
    while (!symbol.empty() && symbol.back() == ' ') symbol.remove_suffix(1);
    if (symbol == word) return row;
  }
  return std::nullopt;
}

inline double number(const std::string& key, const std::string& word) {
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != word.size()) throw std::invalid_argument("picture: \"" + key + "\" needs a number, not \"" + word + "\"");
  return value;
}

inline std::optional<double> numberorblank(const std::string& key, const std::string& word) {
  if (word == "blank") return std::nullopt;
  return number(key, word);
}

}  // namespace picturewords

inline void setfrompicture(gamestate& state, std::string_view picture) {
  using namespace picturewords;
  std::istringstream lines{std::string(picture)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string word; words >> word;) tokens.push_back(word);
    if (tokens.empty()) continue;
    const std::optional<int> row = rowofsymbol(tokens.front());
    const std::size_t first = row ? 1 : 0;
    if ((tokens.size() - first) % 2 != 0) throw std::invalid_argument("picture: a word without its value in: " + line);
    for (std::size_t i = first; i < tokens.size(); i += 2) {
      const std::string& key = tokens[i];
      const std::string& value = tokens[i + 1];
      if (row && key == "price") {
        state.prices[*row - 1] = number(key, value);
      } else if (row && key == "last") {
        state.lastprices[*row - 1] = number(key, value);
      } else if (row && key == "held") {
        state.shares[*row - 1] = number(key, value);
      } else if (!row && key == "cash") {
        state.cash = numberorblank(key, value);
      } else if (!row && key == "stock") {
        state.stockvalue = numberorblank(key, value);
      } else if (!row && key == "days") {
        state.daysleft = number(key, value);
      } else if (!row && key == "objective") {
        state.level = static_cast<std::int16_t>(number(key, value));
      } else if (!row && key == "loan") {
        const auto loan = numberorblank(key, value);
        state.loan = loan ? std::optional<std::int16_t>(static_cast<std::int16_t>(*loan)) : std::nullopt;
      } else {
        throw std::invalid_argument("picture: unknown word \"" + key + "\" in: " + line);
      }
    }
  }
}

}  // namespace cashvale::testkit
