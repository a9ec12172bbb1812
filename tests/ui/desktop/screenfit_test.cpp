// Windows kept whole on the screen's available area: the sums, and the about window on a small screen.
#include "ui/desktop/screenfit.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/credits/about.h"

namespace cashvale::ui {
namespace {

const QMargins frame(4, 20, 4, 4);

struct placecase {
  const char* name;
  QPoint wanted;
  QSize inside;
  QRect area;
  QPoint expected;
};

class PlaceInside : public testing::TestWithParam<placecase> {};

TEST_P(PlaceInside, PutsTheFrameInTheArea) {
  const placecase& c = GetParam();
  const QPoint place = placeinside(c.wanted, c.inside, frame, c.area);
  EXPECT_EQ(place, c.expected);
  const QRect framed = QRect(place, c.inside).marginsAdded(frame);
  if (c.inside.width() + 8 <= c.area.width() && c.inside.height() + 24 <= c.area.height()) {
    EXPECT_TRUE(c.area.contains(framed)) << framed.x() << "," << framed.y();
  } else {
    // Too large: its title bar's corner stays on the screen, where the player can take it.
    EXPECT_TRUE(c.area.contains(framed.topLeft()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceInside,
    testing::Values(placecase{"AlreadyInside", {100, 100}, {200, 100}, {0, 0, 683, 384}, {100, 100}},
                    placecase{"BelowTheBottom", {122, 300}, {391, 200}, {0, 0, 683, 384}, {122, 180}},
                    placecase{"PastTheRight", {600, 50}, {200, 100}, {0, 0, 683, 384}, {479, 50}},
                    placecase{"AboveAndLeftOfAPanel", {0, 0}, {200, 100}, {0, 30, 683, 354}, {4, 50}},
                    placecase{"TallerThanTheArea", {122, 36}, {391, 500}, {0, 0, 683, 384}, {122, 20}},
                    placecase{"WiderThanTheArea", {122, 36}, {900, 100}, {0, 0, 683, 384}, {4, 36}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoomInside, IsTheAreaLessTheFrame) {
  EXPECT_EQ(roominside(QRect(0, 0, 683, 384), frame), QSize(675, 360));
  EXPECT_EQ(roominside(QRect(0, 24, 640, 488), frame), QSize(632, 464));
}

// The about window on a screen shorter than its layout: no taller than the screen allows,
// with the layout scrolling inside it, and its Close button reached by scrolling.
TEST(AboutOnASmallScreen, ScrollsInsideAWindowThatFits) {
  aboutwindow window;
  const QRect area = window.screen()->availableGeometry();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(area.contains(window.frameGeometry()));
  auto* scroller = window.findChild<QScrollArea*>("aboutscroller");
  ASSERT_TRUE(scroller);
  // Shown whole where the screen has room for the layout and its frame.
  const bool shorter = window.height() < 395;
  const QMargins frame = frameallowance(&window);
  EXPECT_EQ(shorter, area.height() < 395 + frame.top() + frame.bottom()) << area.height() << " " << window.height();
  EXPECT_EQ(scroller->verticalScrollBar()->maximum() > 0, shorter) << window.height();
  if (shorter) {
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    QWidget* close = window.findChild<QWidget*>("aboutpage")->childAt(QPoint(190, 370));
    ASSERT_TRUE(close);
    const QRect shown(close->mapTo(scroller->viewport(), QPoint(0, 0)), close->size());
    EXPECT_TRUE(scroller->viewport()->rect().contains(shown));
  }
}

}  // namespace
}  // namespace cashvale::ui
