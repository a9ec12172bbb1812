// A click is a press and a release of the left button over the picture.
#include "ui/shared/clickablepicture.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/shared/focusframe.h"

namespace cashvale::ui {
namespace {

class accessiblepicture : public QAccessibleWidget {
 public:
  explicit accessiblepicture(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Button) {
    addControllingSignal(QStringLiteral("clicked()"));
  }
  QStringList actionNames() const override { return QStringList(pressAction()) << QAccessibleWidget::actionNames(); }
  void doAction(const QString& action) override {
    if (action == pressAction())
      emit static_cast<clickablepicture*>(widget())->clicked();
    else
      QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    return action == pressAction() ? QStringList(QStringLiteral("Space")) : QStringList();
  }
};

QAccessibleInterface* accessiblefor(const QString& classname, QObject* object) {
  if (classname == QLatin1String(clickablepicture::staticMetaObject.className()) && object->isWidgetType())
    return new accessiblepicture(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

clickablepicture::clickablepicture(std::function<QPixmap(qreal)> render, QWidget* parent)
    : QFrame(parent), render_(std::move(render)) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  static const bool installed = (QAccessible::installFactory(accessiblefor), true);
  (void)installed;
}

void clickablepicture::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  const qreal ratio = devicePixelRatioF();
  if (picture_.isNull() || picture_.devicePixelRatio() != ratio) picture_ = render_(ratio);
  const QSize size = picture_.deviceIndependentSize().toSize();
  QPainter painter(this);
  painter.drawPixmap(QRect(contentsRect().center() - QPoint(size.width() / 2, size.height() / 2), size), picture_);
  // The focus frame over the picture, inside its border.
  if (showsfocus(this)) drawfocusframe(painter, contentsRect().adjusted(2, 2, -2, -2), Qt::black);
}

void clickablepicture::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (event->modifiers() & ~Qt::KeypadModifier) break;
      emit clicked();
      return;
    default:
      break;
  }
  QFrame::keyPressEvent(event);
}

void clickablepicture::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void clickablepicture::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
}

}  // namespace cashvale::ui
