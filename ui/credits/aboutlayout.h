// Where everything on the about window stands, in twips: the one table the window and its tests use.
#pragma once

#include "ui/shared/twips.h"

namespace cashvale::ui {

struct aboutlayout {
  twipsplace window;  // the inside's place on the screen and its fixed size
  twipsplace ca, dollar, hvale;
  twipsplace version, createdby, author;
  twipsplace note;
  twipsplace close;
};

inline constexpr aboutlayout aboutplaces{
    {1830, 540, 5865, 5925}, {720, 240, 2295, 615},   {3000, 120, 375, 735},
    {3360, 240, 1815, 615},  {2400, 840, 1455, 375},  {840, 1200, 1695, 375},
    {2400, 1080, 2775, 495}, {360, 1680, 5055, 1455}, {2400, 5280, 1335, 600},
};

}  // namespace cashvale::ui
