// Every stock's price at the start of each day of the game, for the player to look back on.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "market/stocktable.h"

namespace cashvale {

// One day of the history: the price of every row at the start of the day, and
// which rows split three for one on the advance that opened it.
struct historyday {
  std::array<double, rowcount> prices{};  // index 0 is row 1
  std::uint32_t splits = 0;               // bit (row - 1) set on a split
  static_assert(rowcount <= 32, "one bit per row");

  bool split(int row) const { return (splits >> (row - 1)) & 1u; }

  bool operator==(const historyday&) const = default;
};

// The days of a game so far, oldest first, bounded to the last maxdays: the
// oldest day is dropped once the history is full. Days are numbered from 1,
// the day the history began (a new game or a load).
class pricehistory {
 public:
  static constexpr std::size_t maxdays = 1000;

  // Starts the history anew with these prices as day 1.
  void start(const std::array<double, rowcount>& prices);

  // Adds the day an advance has just opened. daystart holds each row's price
  // at the start of that advance, after any split; a row whose daystart is not
  // the previous day's price was split by it.
  void append(const std::array<double, rowcount>& prices, const std::array<double, rowcount>& daystart);

  std::size_t size() const { return days_.size(); }
  bool empty() const { return days_.empty(); }
  // The i-th kept day, 0 for the oldest.
  const historyday& at(std::size_t i) const { return days_[(oldest_ + i) % days_.size()]; }
  const historyday& latest() const { return at(size() - 1); }
  // The number of the i-th kept day, counted from the day the history began.
  std::int64_t daynumber(std::size_t i) const { return dropped_ + 1 + std::int64_t(i); }

  // The same days kept, in the same order and numbered alike.
  bool operator==(const pricehistory& other) const;

 private:
  // A ring once full: oldest_ is where the oldest day sits.
  std::vector<historyday> days_;
  std::size_t oldest_ = 0;
  std::int64_t dropped_ = 0;
};

}  // namespace cashvale
