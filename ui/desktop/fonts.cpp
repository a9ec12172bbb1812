// Font stand-ins: Liberation for the Microsoft faces, URW Z003 for the script face. Where
// those are missing, the serif of the same widths comes next (URW Nimbus Roman), then DejaVu,
// which every Debian desktop has; none is left to whatever face the system would pick.
#include "ui/desktop/fonts.h"

#include <QStringList>

namespace cashvale::ui {

void installfontsubstitutions() {
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"});
  QFont::insertSubstitutions("MS Serif", {"Liberation Serif", "Nimbus Roman", "DejaVu Serif"});
  QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "Nimbus Roman", "DejaVu Serif"});
  QFont::insertSubstitutions("Brush Script MT", {"Z003", "TeX Gyre Chorus", "URW Chancery L", "DejaVu Serif"});
}

namespace {

QFont fontof(const char* family, double points, bool bold, bool italic) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace

QFont sansfont(double points, bool bold) { return fontof("MS Sans Serif", points, bold, false); }
QFont seriffont(double points, bool bold) { return fontof("MS Serif", points, bold, false); }
QFont timesfont(double points, bool bold) { return fontof("Times New Roman", points, bold, false); }
QFont scriptfont(double points, bool italic) { return fontof("Brush Script MT", points, false, italic); }

}  // namespace cashvale::ui
