// The window asks again, on a short timer, until it has been active once.
#include "ui/desktop/frontwindow.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace cashvale::ui {
namespace {

// The window's pending request, a property so that another part of the window's game can see it.
const char* const wantsfront = "cashvalewantsfront";

}  // namespace

bool comingtofront(const QWidget* window) { return window && window->property(wantsfront).toBool(); }

void bringtofront(QWidget* window) {
  window->raise();
  window->activateWindow();
  if (comingtofront(window)) return;  // already asking
  window->setProperty(wantsfront, true);
  auto* retry = new QTimer(window);
  retry->setInterval(100);
  // It stops once the window has had the keys, or the player has given them to another of the
  // game's windows since it asked, or after five seconds: a busy machine may take more than
  // one to map and frame a window.
  const QWidget* before = QApplication::activeWindow();
  QObject::connect(retry, &QTimer::timeout, window, [window, retry, before, tries = 50]() mutable {
    const QWidget* active = QApplication::activeWindow();
    const bool elsewhere = active && active != before && active != window;
    const bool done = window->isActiveWindow() || !window->isVisible() || elsewhere || --tries <= 0;
    if (done) {
      window->setProperty(wantsfront, false);
      retry->deleteLater();
      return;
    }
    window->raise();
    window->activateWindow();
  });
  retry->start();
}

}  // namespace cashvale::ui
