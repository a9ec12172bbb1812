// A value shown as the board's status panel shows cash, stock value or days left, read with its caption.
#pragma once

#include <QColor>
#include <QLineEdit>

#include "ui/shared/twips.h"

namespace cashvale::ui {

// How a text of the status panel, or a value shown as one, looks: its colour, its size in points
// and where it stands in its box.
struct statuslook {
  QColor colour;
  double points;
  Qt::Alignment alignment;
};

// A status value: Tab leaves its text unselected, so a screen reader reads the
// caption and the whole value together, and a focus frame shows where the keys are.
// To the mouse it is a label: no press, drag or double-click selects any of it,
// and nothing else selects it either.
class statusvalue : public QLineEdit {
  Q_OBJECT

 public:
  explicit statusvalue(QWidget* parent);

 protected:
  void focusInEvent(QFocusEvent* event) override;

  // Passed on to the board behind, as a label's would be.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

  void paintEvent(QPaintEvent* event) override;
};

// A status value on the teal background, looking like a status text. It is
// read-only and takes the focus by Tab, so that a screen reader announces it
// as its caption (the accessible name) followed by the value it shows.
statusvalue* makestatusvalue(QWidget* parent, const QString& caption, const twipsplace& place, const statuslook& look);

// Shows the text in a centred status value, which grows about its middle as
// far as the whole text needs and goes back to its own place, the one it was
// made in, when it fits.
void showcentredstatus(QLineEdit* value, const twipsplace& own, const QString& text);

}  // namespace cashvale::ui
