// A filter on the window sees the keys that reach it: those its own widgets pass on and those pressed on it.
#include "ui/shared/closekeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace cashvale::ui {
namespace {

class closingkeys : public QObject {
 public:
  closingkeys(QWidget* window, std::initializer_list<Qt::Key> keys) : QObject(window), window_(window), keys_(keys) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain || std::find(keys_.begin(), keys_.end(), key->key()) == keys_.end()) return false;
    window_->close();
    return true;
  }

 private:
  QWidget* window_;
  std::vector<Qt::Key> keys_;
};

}  // namespace

void closeonkeys(QWidget* window, std::initializer_list<Qt::Key> keys) {
  window->installEventFilter(new closingkeys(window, keys));
}

}  // namespace cashvale::ui
