// The price chart's layout worked out from records and room, with text six pixels a character.
#include "ui/history/chartlayout.h"

#include <gtest/gtest.h>

namespace cashvale::ui {
namespace {

// Row 1's prices, one a day, and the days its advance split it on.
pricehistory historyof(const std::vector<double>& prices, const std::vector<int>& splitdays = {}) {
  pricehistory history;
  std::array<double, rowcount> day{};
  day[0] = prices.at(0);
  history.start(day);
  for (std::size_t i = 1; i < prices.size(); ++i) {
    std::array<double, rowcount> daystart = day;  // the previous day's price: no split
    if (std::find(splitdays.begin(), splitdays.end(), int(i) + 1) != splitdays.end()) daystart[0] = day[0] / 3;
    day[0] = prices[i];
    history.append(day, daystart);
  }
  return history;
}

chartmeasures roomof(qreal width, qreal height) {
  const auto sixeach = [](const QString& text) { return 6.0 * text.size(); };
  return {width, height, 10, 1, sixeach, sixeach};
}

struct axescase {
  const char* name;
  std::vector<double> prices;
  double lowprice, highprice, pricestep;
  double lowday, highday, daystep;
};

class ChartAxes : public testing::TestWithParam<axescase> {};

TEST_P(ChartAxes, RangesAndStepsFitTheHistory) {
  const axescase& c = GetParam();
  const std::optional<chartlayout> chart = laychart(historyof(c.prices), 1, roomof(400, 200));
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->lowprice, c.lowprice);
  EXPECT_EQ(chart->highprice, c.highprice);
  EXPECT_EQ(chart->pricestep, c.pricestep);
  EXPECT_EQ(chart->lowday, c.lowday);
  EXPECT_EQ(chart->highday, c.highday);
  EXPECT_EQ(chart->daystep, c.daystep);
  // "Price" is the widest label on the price axis; the latest price is labelled to the right.
  EXPECT_EQ(chart->left, 10 + 30 + 8);
  EXPECT_EQ(chart->right, 400 - 6 * QString::number(c.prices.back()).size() - 24);
  EXPECT_EQ(chart->top, 18);
  EXPECT_EQ(chart->bottom, 168);
}

INSTANTIATE_TEST_SUITE_P(Histories, ChartAxes,
                         testing::Values(axescase{"Rising", {40, 45, 50}, 40, 50, 2, 1, 3, 1},
                                         axescase{"OneDaySitsInTheMiddle", {42}, 42, 43, 1, 0, 2, 1},
                                         axescase{"FlatGetsOneStepOfRoom", {100, 100, 100, 100}, 100, 101, 1, 1, 4, 1},
                                         axescase{"RangeRoundsOutToWholeSteps", {37, 120, 61}, 20, 120, 20, 1, 3, 1},
                                         axescase{"BelowZero", {3, -4, -9}, -10, 4, 2, 1, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChartSplits, EverySplitIsMarkedAndFlagsTooCloseToTheLastAreLeftOut) {
  const std::vector<double> flat(100, 100.0);
  const std::optional<chartlayout> chart = laychart(historyof(flat, {50, 51, 80}), 1, roomof(400, 200));
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->daystep, 20);
  ASSERT_EQ(chart->splits.size(), 3u);
  const bool flagged[] = {true, false, true};  // day 51 is 3 pixels from day 50, less than a flag
  const qreal x[] = {201.5, 204.5, 295.5};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(chart->splits[i].flagged, flagged[i]) << i;
    EXPECT_EQ(chart->splits[i].x, x[i]) << i;
  }
}

TEST(ChartRoom, NothingIsLaidOutForAnEmptyHistoryOrTooLittleRoom) {
  EXPECT_FALSE(laychart(pricehistory(), 1, roomof(400, 200)));
  EXPECT_FALSE(laychart(historyof({40, 45}), 1, roomof(60, 200)));
  EXPECT_FALSE(laychart(historyof({40, 45}), 1, roomof(400, 50)));
  EXPECT_TRUE(laychart(historyof({40, 45}), 1, roomof(100, 100)));
}

}  // namespace
}  // namespace cashvale::ui
