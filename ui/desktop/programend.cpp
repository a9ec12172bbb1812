// Watches every widget's hide and close, and checks once the event loop is idle again.
#include "ui/desktop/programend.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace cashvale::ui {

programend::programend(std::function<void()> end, QObject* parent) : QObject(parent), end_(std::move(end)) {
  QApplication::setQuitOnLastWindowClosed(false);
  qApp->installEventFilter(this);
}

bool programend::anywindowvisible() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && widget->isWindow()) return true;
  return false;
}

bool programend::eventFilter(QObject* watched, QEvent* event) {
  const bool windowgone = (event->type() == QEvent::Hide || event->type() == QEvent::Close) &&
                          watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow();
  if (windowgone && !checkpending_) {
    // A window closed and reopened in one go (a new game) must not end the program.
    checkpending_ = true;
    QTimer::singleShot(0, this, [this] {
      checkpending_ = false;
      if (!anywindowvisible()) end_();
    });
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace cashvale::ui
