// The desktop's own style, with plain message-box buttons.
#pragma once

#include <QProxyStyle>

namespace cashvale::ui {

// Message boxes show plain text that cannot be selected, and their buttons
// carry text only, as the game's boxes always had. The
// menu bar's overflow arrow is drawn here rather than read from an image
// file: reading one makes Qt load every image-format plug-in it has, which
// would slow the program's start for a button that is rarely seen.
class gamestyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returned = nullptr) const override;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace cashvale::ui
