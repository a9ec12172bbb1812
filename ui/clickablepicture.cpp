// A click is a press and a release of the left button over the picture.
#include "ui/clickablepicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace cashvale::ui {

clickablepicture::clickablepicture(std::function<QPixmap(qreal)> render, QWidget* parent)
    : QFrame(parent), render_(std::move(render)) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setCursor(Qt::PointingHandCursor);
}

void clickablepicture::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  const qreal ratio = devicePixelRatioF();
  if (picture_.isNull() || picture_.devicePixelRatio() != ratio) picture_ = render_(ratio);
  const QSize size = picture_.deviceIndependentSize().toSize();
  QPainter painter(this);
  painter.drawPixmap(QRect(contentsRect().center() - QPoint(size.width() / 2, size.height() / 2), size), picture_);
}

void clickablepicture::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
}

void clickablepicture::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  // Cleared before the signal goes out, so that a slot never runs with the old press still
  // pending.
  pressed_ = false;
  if (click) emit clicked();
}

}  // namespace cashvale::ui
