// Watches the windows' state changes: the window manager reports a minimised window through them.
#include "ui/desktop/minimising.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "ui/desktop/windowhints.h"

namespace cashvale::ui {
namespace {

class minimiserefusal : public QObject {
 public:
  explicit minimiserefusal(QWidget* window)
      : QObject(window), window_(window), owner_(window->parentWidget()->window()) {
    setObjectName(name);
    window->installEventFilter(this);
    owner_->installEventFilter(this);  // back from minimised, it brings the window back too
  }
  static constexpr const char* name = "minimiserefusal";

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if ((watched == window_ || watched == owner_) && event->type() == QEvent::WindowStateChange && minimisedalone())
      // Once the window manager is done minimising: asked at once, it may take the window away after.
      QTimer::singleShot(0, this, [this] {
        if (!minimisedalone()) return;
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
        window_->raise();
        window_->activateWindow();
      });
    return QObject::eventFilter(watched, event);
  }

 private:
  bool minimisedalone() const { return window_ && window_->isMinimized() && owner_ && !owner_->isMinimized(); }

  QPointer<QWidget> window_;
  QPointer<QWidget> owner_;
};

class taskbarwhileminimised : public QObject {
 public:
  explicit taskbarwhileminimised(QWidget* board) : QObject(board), board_(board) {
    setObjectName(name);
    board->installEventFilter(this);
  }
  static constexpr const char* name = "taskbarwhileminimised";

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == board_ && event->type() == QEvent::WindowStateChange) {
      const bool minimised = board_->isMinimized();
      if (minimised != listed_) {
        listed_ = minimised;
        settaskbarentry(board_, minimised);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* board_;
  bool listed_ = false;
};

}  // namespace

void refuseminimising(QWidget* window) {
  if (!window || !window->parentWidget() ||
      window->findChild<QObject*>(minimiserefusal::name, Qt::FindDirectChildrenOnly))
    return;
  new minimiserefusal(window);
}

void listwhileminimised(QWidget* board) {
  if (board && !board->findChild<QObject*>(taskbarwhileminimised::name, Qt::FindDirectChildrenOnly))
    new taskbarwhileminimised(board);
}

}  // namespace cashvale::ui
