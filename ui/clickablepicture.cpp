// A click is a press and a release of the left button over the picture.
#include "ui/clickablepicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace cashvale::ui {

clickablepicture::clickablepicture(QIcon picture, QSize size, QWidget* parent)
    : QFrame(parent), picture_(std::move(picture)), size_(size) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setCursor(Qt::PointingHandCursor);
}

void clickablepicture::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect place(contentsRect().center() - QPoint(size_.width() / 2, size_.height() / 2), size_);
  picture_.paint(&painter, place);
}

void clickablepicture::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
}

void clickablepicture::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
}

}  // namespace cashvale::ui
