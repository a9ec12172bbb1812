// Twips to pixels: one rule, rounding down, for every window's places and for the credits falling through the top.
#include "ui/shared/twips.h"

#include <gtest/gtest.h>

#include "support/twipsprinting.h"

namespace cashvale::ui {
namespace {

struct length {
  int twipscount;
  int pixels;
};

TEST(Twips, PixelsRoundDownOnBothSidesOfZero) {
  const length cases[] = {
      {.twipscount = 0, .pixels = 0},      {.twipscount = 14, .pixels = 0},     {.twipscount = 15, .pixels = 1},
      {.twipscount = 29, .pixels = 1},     {.twipscount = 9615, .pixels = 641}, {.twipscount = -1, .pixels = -1},
      {.twipscount = -14, .pixels = -1},   {.twipscount = -15, .pixels = -1},   {.twipscount = -16, .pixels = -2},
      {.twipscount = -685, .pixels = -46}, {.twipscount = -720, .pixels = -48},
  };
  for (const length& each : cases) EXPECT_EQ(twips(each.twipscount).pixels(), each.pixels) << each.twipscount;
}

TEST(Twips, APlaceAboveTheTopEdgeKeepsItsHeightInPixels) {
  // Rounding the top down, and not towards zero, moves the whole label: its bottom is where its height says.
  const twipsplace falling(2520, -685, 4575, 1215);
  EXPECT_EQ(falling.pixels(), QRect(168, -46, 305, 81));
}

TEST(Twips, AddAndCompareAsCounts) {
  twips top(-720);
  top += twips(35);
  EXPECT_EQ(top, twips(-685));
  EXPECT_LT(top, twips(-684));
  EXPECT_GE(twips(6525), twips(6500));
}

}  // namespace
}  // namespace cashvale::ui
