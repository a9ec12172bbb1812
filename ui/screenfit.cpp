// An event filter that brings a window back inside the screen's available area after every show and move.
#include "ui/screenfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace cashvale::ui {
namespace {

// A window manager's usual title bar and border, in device pixels (they do not grow with the ratio).
constexpr int usualtitle = 32, usualborder = 6;

class screenkeeper : public QObject {
 public:
  explicit screenkeeper(QWidget* window) : QObject(window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ &&
        (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        !fitting_) {
      fitting_ = true;
      fit();
      fitting_ = false;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void fit() {
    const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    if (!screen || window_->isMaximized() || window_->isFullScreen()) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = frameallowance(window_);
    const QSize wanted = window_->size().boundedTo(roominside(area, frame)).expandedTo(window_->minimumSize());
    if (wanted != window_->size()) window_->resize(wanted);
    const QPoint place = placeinside(window_->pos() + QPoint(frame.left(), frame.top()), window_->size(), frame, area);
    const QPoint corner = place - QPoint(frame.left(), frame.top());  // move() takes the frame's corner
    if (corner != window_->pos()) window_->move(corner);
  }

  QWidget* window_;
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

void keeponscreen(QWidget* window) { window->installEventFilter(new screenkeeper(window)); }

}  // namespace cashvale::ui
