// Where the price history opens beside the board: clear of the columns, on the screen.
#include "ui/desktop/sideplace.h"

#include <gtest/gtest.h>

namespace cashvale::ui {
namespace {

// The board's columns and layout with its top left at a place on the screen, as the main window lays them out.
boardonscreen boardat(QPoint origin) {
  return boardonscreen{QRect(origin + QPoint(8, 0), QSize(513, 425)), QRect(origin, QSize(641, 425))};
}

struct placecase {
  const char* name;
  QPoint board;
  QRect screen;
  QPoint expected;
  bool clearofcolumns;
};

class SidePlace : public testing::TestWithParam<placecase> {};

const QSize frame(622, 465);

TEST_P(SidePlace, OpensWhereExpectedAndOnTheScreen) {
  const placecase& c = GetParam();
  const QPoint place = besideboard(boardat(c.board), frame, c.screen);
  EXPECT_EQ(place, c.expected);
  const QRect opened(place, frame);
  EXPECT_TRUE(c.screen.contains(opened)) << "off the screen";
  EXPECT_EQ(!opened.intersects(boardat(c.board).columns), c.clearofcolumns);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SidePlace,
    testing::Values(
        // Maximised on a large screen: right of the status panel, at the board's top.
        placecase{"RightOfTheStatusPanel", {0, 38}, {0, 0, 1280, 1024}, {649, 38}, true},
        // At its normal place the window does not fit right of the panel: over the panel, at the screen's edge.
        placecase{"OverTheStatusPanel", {33, 62}, {0, 0, 1280, 1024}, {658, 62}, true},
        // A board far to the right: below the columns.
        placecase{"BelowTheColumns", {600, 19}, {0, 0, 1280, 1024}, {600, 452}, true},
        // Far to the right and low: left of the columns.
        placecase{"LeftOfTheColumns", {640, 300}, {0, 0, 1280, 800}, {18, 300}, true},
        // Low on the screen: raised to keep its bottom on it.
        placecase{"RaisedToTheScreen", {0, 700}, {0, 0, 1280, 1024}, {649, 559}, true},
        // A second screen to the right of the first, with a panel above.
        placecase{"OnASecondScreen", {1280, 60}, {1280, 30, 1280, 994}, {1929, 60}, true},
        // Too small a screen for any place beside: on the screen all the same.
        placecase{"SmallScreen", {0, 19}, {0, 0, 800, 600}, {178, 19}, false}),
    [](const testing::TestParamInfo<placecase>& info) { return info.param.name; });

}  // namespace
}  // namespace cashvale::ui
