// The program's own pictures: the program icon and the next-day picture, drawn from SVG.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace cashvale::ui {

// The next-day picture's size in logical pixels.
constexpr QSize nextdaypicturesize(66, 59);

// The program icon, sharp at every size the desktop asks for.
QIcon programicon();

// The program icon drawn once at the sizes a window manager shows (16 to 64
// pixels), for the windows' title bars and task bar: a scalable icon would be
// drawn anew at four sizes for every window the program opens.
QIcon windowicon();

// The next-day picture at 66 × 59 logical pixels, rendered for a screen of the
// given device pixel ratio so it stays sharp on high-density screens.
QPixmap nextdaypicture(qreal devicepixelratio);

}  // namespace cashvale::ui
