// An event filter that brings a window back inside the screen's available area after every show and move.
#include "ui/desktop/screenfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "ui/desktop/windowhints.h"

namespace cashvale::ui {
namespace {

// A window manager's usual title bar and border, in device pixels (they do not grow with the ratio).
constexpr int usualtitle = 32, usualborder = 6;

bool frameknown(const QWidget* window) { return window->isVisible() && window->frameGeometry() != window->geometry(); }

class screenkeeper : public QObject {
 public:
  screenkeeper(QWidget* window, bool unmanagedonly) : QObject(window), window_(window), unmanagedonly_(unmanagedonly) {
    // The window manager frames and places a window a moment after it is shown, and Qt tells
    // of no event when the frame becomes known: look again for a while after each show, also
    // once the frame is known, as the window manager may still place the window after that.
    retry_.setInterval(50);
    connect(&retry_, &QTimer::timeout, this, [this] {
      const bool last = --triesleft_ <= 0;
      fitnow(last);
      if (last || !window_->isVisible()) retry_.stop();
    });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == window_ && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
      fitnow();
      if (type == QEvent::Show) {
        triesleft_ = 60;
        retry_.start();
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void fitnow(bool unframed = false) {
    if (fitting_) return;
    fitting_ = true;
    fit(unframed);
    fitting_ = false;
  }

  // A maximised window is the window manager's to place; one with no window manager is kept on
  // the screen as any other. Where the X screen tells whether a window manager runs, that
  // decides; elsewhere a window that nothing has framed by the last look (unframed) has none.
  void fit(bool unframed) {
    const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    const std::optional<bool> managed = windowmanagerruns();
    const bool unmanaged = managed ? !*managed : unframed && !frameknown(window_);
    if (!screen || window_->isFullScreen() || ((window_->isMaximized() || unmanagedonly_) && !unmanaged)) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = unmanaged ? QMargins() : frameallowance(window_);
    const QSize wanted = window_->size().boundedTo(roominside(area, frame)).expandedTo(window_->minimumSize());
    if (wanted != window_->size()) window_->resize(wanted);
    const QPoint inside = window_->geometry().topLeft();
    const QPoint place = placeinside(inside, window_->size(), frame, area);
    // The inside's own place, which the window manager keeps as asked: a frame corner asked
    // before the frame is known, or taken by a window manager for the inside's, can leave the
    // title bar above the screen.
    if (place != inside) window_->setGeometry(QRect(place, window_->size()));
  }

  QWidget* window_;
  const bool unmanagedonly_;
  QTimer retry_;
  int triesleft_ = 0;
  bool fitting_ = false;
};

}  // namespace

QMargins frameallowance(const QWidget* window) {
  const QRect inside = window->geometry(), frame = window->frameGeometry();
  if (window->isVisible() && frame != inside)
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
  const qreal ratio = window->devicePixelRatioF();
  const int border = int(usualborder / ratio + 0.99), title = int(usualtitle / ratio + 0.99);
  return {border, title, border, border};
}

QSize roominside(const QRect& area, const QMargins& frame) {
  return {std::max(1, area.width() - frame.left() - frame.right()),
          std::max(1, area.height() - frame.top() - frame.bottom())};
}

QPoint placeinside(QPoint wanted, QSize inside, const QMargins& frame, const QRect& area) {
  const int firstleft = area.left() + frame.left(), firsttop = area.top() + frame.top();
  const int lastleft = area.right() + 1 - frame.right() - inside.width();
  const int lasttop = area.bottom() + 1 - frame.bottom() - inside.height();
  return {std::clamp(wanted.x(), firstleft, std::max(firstleft, lastleft)),
          std::clamp(wanted.y(), firsttop, std::max(firsttop, lasttop))};
}

void keeponscreen(QWidget* window) { window->installEventFilter(new screenkeeper(window, false)); }

void keeponscreenunmanaged(QWidget* window) { window->installEventFilter(new screenkeeper(window, true)); }

}  // namespace cashvale::ui
