// An application-wide event filter that sees every key event bound for one window.
#include "ui/freshkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSet>
#include <QWidget>

namespace cashvale::ui {
namespace {

class freshkeyfilter : public QObject {
 public:
  explicit freshkeyfilter(QWidget* window) : QObject(window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::WindowActivate:
        // Whatever is held down now was pressed somewhere else.
        if (watched == window_) pressedhere_.clear();
        return false;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
        break;
      default:
        return false;
    }
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != window_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat()) return !pressedhere_.contains(key->key());
    // The same event comes once for each widget it travels up through; that changes nothing here.
    if (event->type() == QEvent::KeyPress) pressedhere_.insert(key->key());
    if (event->type() == QEvent::KeyRelease) pressedhere_.remove(key->key());
    return false;
  }

 private:
  QWidget* window_;
  QSet<int> pressedhere_;  // keys pressed afresh in the window and not let go yet
};

}  // namespace

void answerfreshkeysonly(QWidget* window) { qApp->installEventFilter(new freshkeyfilter(window)); }

}  // namespace cashvale::ui
