// A line edit that looks and answers the mouse like a label, and reads to a screen reader with its caption.
#include "ui/shared/statusvalue.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/desktop/fonts.h"
#include "ui/shared/colours.h"
#include "ui/shared/focusframe.h"
#include "ui/shared/statusvaluereading.h"

namespace cashvale::ui {

statusvalue::statusvalue(QWidget* parent) : QLineEdit(parent) {
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::ArrowCursor);
  connect(this, &QLineEdit::selectionChanged, this, [this] {
    if (hasSelectedText()) deselect();
  });
}

void statusvalue::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  deselect();
}

void statusvalue::mousePressEvent(QMouseEvent* event) { event->ignore(); }
void statusvalue::mouseMoveEvent(QMouseEvent* event) { event->ignore(); }
void statusvalue::mouseReleaseEvent(QMouseEvent* event) { event->ignore(); }
void statusvalue::mouseDoubleClickEvent(QMouseEvent* event) { event->ignore(); }

void statusvalue::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!showsfocus(this)) return;
  QPainter painter(this);
  drawfocusframe(painter, rect(), Qt::white);
}

statusvalue* makestatusvalue(QWidget* parent, const QString& caption, const twipsplace& place, const statuslook& look) {
  readstatusvalues();
  auto* value = new statusvalue(parent);
  value->setAccessibleName(caption);
  value->setReadOnly(true);
  value->setFrame(false);
  value->setFont(sansfont(look.points));
  value->setAlignment(look.alignment | Qt::AlignTop);
  // A line edit keeps 2 pixels each side and 1 above its text that a label
  // has not, and 2 more on the right for its cursor.
  value->setTextMargins(-2, -1, -4, 0);
  value->setContextMenuPolicy(Qt::NoContextMenu);
  setcolours(value, {{QPalette::Base, Qt::transparent}, {QPalette::Text, look.colour}});
  value->setAutoFillBackground(false);
  value->setGeometry(place.pixels());
  return value;
}

void showcentredstatus(QLineEdit* value, const twipsplace& own, const QString& text) {
  value->setText(text);
  const QRect place = own.pixels();
  // The text margins above take back the line edit's own; a little more keeps the cursor's column.
  const int needed = value->fontMetrics().horizontalAdvance(text) + 6;
  QRect shown = place;
  if (needed > place.width()) {
    shown.setWidth(needed);
    shown.moveCenter(place.center());
  }
  value->setGeometry(shown);
}

}  // namespace cashvale::ui
