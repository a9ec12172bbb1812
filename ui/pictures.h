// The program's pictures, drawn as SVG so they stay sharp at any scale.
#pragma once

#include <QIcon>
#include <QSize>

namespace cashvale::ui {

inline constexpr QSize nextdaypicturesize(66, 59);

QIcon programicon();
QIcon nextdaypicture();

}  // namespace cashvale::ui
