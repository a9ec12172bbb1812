// Where everything on the "How Many Shares?" dialog stands, in twips: the one table the dialog and its tests use.
#pragma once

#include "ui/shared/twips.h"

namespace cashvale::ui {

struct buylayout {
  twipsplace window;  // the inside's place on the screen and its fixed size
  twipsplace question, symbol;
  twipsplace at, price, each;
  twipsplace maxcaption, maxshares;
  twipsplace quantity;
  twipsplace ok, cancel;
};

inline constexpr buylayout buyplaces{
    {2955, 2625, 3210, 2550}, {360, 120, 2055, 255}, {2400, 120, 495, 255},  {720, 480, 375, 255},
    {1200, 480, 375, 255},    {1680, 480, 735, 255}, {360, 840, 2295, 255},  {2640, 840, 375, 255},
    {720, 1320, 1575, 375},   {600, 1920, 855, 495}, {1560, 1920, 855, 495},
};

}  // namespace cashvale::ui
