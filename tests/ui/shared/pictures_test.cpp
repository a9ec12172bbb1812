// The next-day picture, the program icon and the menu bar's chevron are drawn sharp at every size.
#include "ui/shared/pictures.h"

#include <QImage>
#include <gtest/gtest.h>

#include "ui/desktop/gamestyle.h"

namespace cashvale::ui {
namespace {

class NextDayPictureAtRatio : public testing::TestWithParam<qreal> {};

TEST_P(NextDayPictureAtRatio, KeepsItsLogicalSizeWithAPixelForEveryDevicePixel) {
  const qreal ratio = GetParam();
  const QPixmap picture = nextdaypicture(ratio);
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.devicePixelRatio(), ratio);
  EXPECT_EQ(picture.size(), QSize(qRound(66 * ratio), qRound(59 * ratio)));
  EXPECT_NEAR(picture.deviceIndependentSize().width(), 66, 0.5);
  EXPECT_NEAR(picture.deviceIndependentSize().height(), 59, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Ratios, NextDayPictureAtRatio, testing::Values(1.0, 1.25, 1.5, 2.0, 4.0));

struct sample {
  const char* what;
  QPointF at;  // in logical pixels of the picture
  QColor colour;
};

TEST(NextDayPicture, NightOnTheLeftAndDayOnTheRight) {
  const qreal ratio = 4;
  const QImage image = nextdaypicture(ratio).toImage();
  const std::vector<sample> samples = {
      {"night sky", {14, 12}, QColor(0, 0, 0)},
      {"half-moon", {12, 29.5}, QColor(255, 255, 255)},
      {"day sky", {40, 10}, QColor(0, 0, 255)},
      {"sun", {46.5, 29.5}, QColor(255, 255, 0)},
      {"outside the disc", {1, 1}, QColor(192, 192, 192)},
  };
  for (const sample& s : samples) EXPECT_EQ(image.pixelColor((s.at * ratio).toPoint()), s.colour) << s.what;
}

TEST(ProgramIcon, RendersFreshAtLargeSizes) {
  const QIcon icon = programicon();
  ASSERT_FALSE(icon.isNull());
  for (int size : {16, 32, 48, 256}) EXPECT_EQ(icon.pixmap(QSize(size, size)).size(), QSize(size, size)) << size;
  // On a screen at twice the scale, the same size with a pixel for every device pixel at least
  // (Qt 6.4 asks the engine for device pixels where Qt 6.8 asks for logical ones, so a build
  // may draw it finer still).
  const QPixmap doubled = icon.pixmap(QSize(32, 32), 2.0);
  EXPECT_EQ(doubled.deviceIndependentSize(), QSizeF(32, 32));
  EXPECT_GE(doubled.width(), 64);
}

TEST(ProgramIcon, WindowIconIsDrawnAtTheWindowManagersSizes) {
  const QIcon icon = windowicon();
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
  const QImage drawn = icon.pixmap(QSize(32, 32)).toImage();
  const QImage scalable = programicon().pixmap(QSize(32, 32)).toImage();
  EXPECT_EQ(drawn.convertToFormat(QImage::Format_ARGB32), scalable.convertToFormat(QImage::Format_ARGB32));
}

TEST(ProgramIcon, PurpleSquareWithADotInEachCorner) {
  const QIcon icon = programicon();
  const QColor purple(128, 0, 128), dot(255, 255, 0);
  for (int size : {16, 32}) {
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    const int near = size / 16, far = size - 1 - size / 16;  // the dots sit one sixteenth in
    for (QPoint corner : {QPoint(near, near), QPoint(far, near), QPoint(near, far), QPoint(far, far)})
      EXPECT_EQ(image.pixelColor(corner), dot) << size << " px at " << corner.x() << "," << corner.y();
    EXPECT_EQ(image.pixelColor(size / 2, 0), purple) << size;
    EXPECT_EQ(image.pixelColor(0, size / 2), purple) << size;
  }
}

// The menu bar's "»" for menus that do not fit is the game style's own drawing: an icon with ink.
TEST(MenuBarChevron, IsDrawnByTheGamesStyle) {
  gamestyle style;
  const QIcon chevron = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  ASSERT_FALSE(chevron.isNull());
  const QImage image = chevron.pixmap(QSize(16, 16)).toImage();
  int inked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 128;
  EXPECT_GT(inked, 4);
}

}  // namespace
}  // namespace cashvale::ui
