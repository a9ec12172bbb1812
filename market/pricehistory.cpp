// The history grows to its bound once, then overwrites its oldest day in place.
#include "market/pricehistory.h"

namespace cashvale {

void pricehistory::start(const std::array<double, rowcount>& prices) {
  days_.clear();
  oldest_ = 0;
  dropped_ = 0;
  days_.reserve(maxdays);  // so that no advance has to move the history
  days_.push_back(historyday{prices, 0});
}

void pricehistory::append(const std::array<double, rowcount>& prices, const std::array<double, rowcount>& daystart) {
  std::uint32_t splits = 0;
  if (!days_.empty()) {
    const historyday& before = latest();
    for (int i = 0; i < rowcount; ++i) splits |= static_cast<std::uint32_t>(daystart[i] != before.prices[i]) << i;
  }
  if (days_.size() < maxdays) {
    days_.push_back(historyday{prices, splits});
    return;
  }
  days_[oldest_] = historyday{prices, splits};
  oldest_ = (oldest_ + 1) % maxdays;
  ++dropped_;
}

bool pricehistory::operator==(const pricehistory& other) const {
  if (size() != other.size() || dropped_ != other.dropped_) return false;
  for (std::size_t i = 0; i < size(); ++i)
    if (!(at(i) == other.at(i))) return false;
  return true;
}

}  // namespace cashvale
