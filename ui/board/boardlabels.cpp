// The board's labels, each fitted to its box in the face the game found.
#include "ui/board/boardlabels.h"

#include <QLabel>

#include "ui/desktop/fonts.h"
#include "ui/shared/colours.h"
#include "ui/shared/textfit.h"

namespace cashvale::ui {

QLabel* makeheader(QWidget* parent, const QString& text, const twipsplace& place) {
  auto* header = colouredlabel(parent, text, sansfont(boardlooks.points, true), Qt::black);
  header->setAlignment(Qt::AlignCenter);
  header->setFrameStyle(QFrame::Box | QFrame::Plain);
  header->setAutoFillBackground(true);
  setcolours(header, {{QPalette::Window, Qt::white}});
  header->setGeometry(place.pixels());
  fitlabel(header);
  return header;
}

QLabel* makestatus(QWidget* parent, const QString& text, const twipsplace& place, const statuslook& look) {
  auto* status = colouredlabel(parent, text, sansfont(look.points), look.colour);
  status->setAlignment(look.alignment | Qt::AlignTop);
  status->setWordWrap(true);
  status->setGeometry(place.pixels());
  fitlabel(status);
  return status;
}

}  // namespace cashvale::ui
