// An application-wide event filter that sees every key event bound for one window.
#include "ui/desktop/freshkeys.h"

#include <QApplication>
#include <QHash>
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
        if (watched == window_) {
          pressedhere_.clear();
          releasedat_.clear();
        }
        return false;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
        break;
      default:
        return false;
    }
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != window_) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // An event not taken comes again for each widget it travels up through: judge it once.
    const seen now{event, event->type(), key->key(), key->timestamp()};
    if (now == last_) return lastverdict_;
    last_ = now;
    lastverdict_ = drops(*key);
    return lastverdict_;
  }

 private:
  bool drops(const QKeyEvent& key) {
    if (key.type() == QEvent::KeyRelease) {
      if (pressedhere_.remove(key.key())) return false;
      // Not pressed here. The X server repeats a held key as a release and a press
      // at the same moment; the toolkit sometimes takes such a pair for a real one.
      releasedat_.insert(key.key(), key.timestamp());
      return true;
    }
    if (key.isAutoRepeat()) return !pressedhere_.contains(key.key());
    if (pressedhere_.contains(key.key())) return false;
    const auto released = releasedat_.constFind(key.key());
    if (released != releasedat_.constEnd() && *released == key.timestamp()) return true;
    pressedhere_.insert(key.key());
    return false;
  }

  struct seen {
    const QEvent* event = nullptr;
    QEvent::Type type = QEvent::None;
    int key = 0;
    quint64 time = 0;
    bool operator==(const seen&) const = default;
  };

  QWidget* window_;
  QSet<int> pressedhere_;           // keys pressed afresh in the window and not let go yet
  QHash<int, quint64> releasedat_;  // when keys held from elsewhere were last let go
  seen last_;
  bool lastverdict_ = false;
};

}  // namespace

void answerfreshkeysonly(QWidget* window) { qApp->installEventFilter(new freshkeyfilter(window)); }

}  // namespace cashvale::ui
