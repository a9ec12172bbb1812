// Layout units: places and sizes are given in twips, 15 to a logical pixel.
#pragma once

#include <QRect>

namespace cashvale::ui {

constexpr int twipsperpixel = 15;

// A length in twips. Only pixels() makes pixels of it, so a length in twips is
// never taken for one in pixels.
class twips {
 public:
  constexpr explicit twips(int value) : value_(value) {}
  constexpr int pixels() const { return value_ / twipsperpixel; }
  constexpr bool operator==(const twips&) const = default;

 private:
  int value_;
};

// A size in twips.
struct twipssize {
  constexpr twipssize(int width, int height) : width(width), height(height) {}
  constexpr QSize pixels() const { return QSize(width.pixels(), height.pixels()); }

  twips width, height;
};

// A widget's or a window's place in twips: left, top, width and height.
struct twipsplace {
  constexpr twipsplace(int left, int top, int width, int height) : left(left), top(top), width(width), height(height) {}
  constexpr QPoint pixelcorner() const { return QPoint(left.pixels(), top.pixels()); }
  constexpr QSize pixelsize() const { return QSize(width.pixels(), height.pixels()); }
  constexpr QRect pixels() const { return QRect(pixelcorner(), pixelsize()); }

  twips left, top, width, height;
};

}  // namespace cashvale::ui
