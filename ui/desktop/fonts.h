// The typefaces of the game's look, mapped onto fonts a Debian desktop has.
#pragma once

#include <QFont>

namespace cashvale::ui {

// Maps "MS Sans Serif", "MS Serif", "Times New Roman" and "Brush Script MT"
// onto installed stand-ins. Call once after the application object exists.
void installfontsubstitutions();

QFont sansfont(double points, bool bold = false);      // "MS Sans Serif"
QFont seriffont(double points, bool bold = false);     // "MS Serif"
QFont timesfont(double points, bool bold = false);     // "Times New Roman"
QFont scriptfont(double points, bool italic = false);  // "Brush Script MT"

}  // namespace cashvale::ui
