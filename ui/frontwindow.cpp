// The window asks again, on a short timer, until it has been active once.
#include "ui/frontwindow.h"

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
  QObject::connect(retry, &QTimer::timeout, window, [window, retry, tries = 10]() mutable {
    const bool done = window->isActiveWindow() || !window->isVisible() || --tries <= 0;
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
