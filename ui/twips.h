// Layout units: places and sizes are given in twips, 15 to a logical pixel.
#pragma once

#include <QRect>

namespace cashvale::ui {

constexpr int twipsperpixel = 15;

constexpr int px(int twips) { return twips / twipsperpixel; }

// A widget geometry from left, top, width and height in twips.
constexpr QRect twipsrect(int left, int top, int width, int height) {
  return QRect(px(left), px(top), px(width), px(height));
}

}  // namespace cashvale::ui
