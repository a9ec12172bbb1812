// Boxes go over the credits roll while it is on screen, else over whichever window of the game is active.
#include "ui/windowmessages.h"

#include <QApplication>

#include "ui/credits/credits.h"
#include "ui/shared/messageboxes.h"

namespace cashvale::ui {

namespace {

// While the credits roll, a box goes over the roll, which is in front. Over the
// board, a window manager (openbox) would raise the board over the roll with it.
QWidget* rollonscreen() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<creditswindow*>(window) && window->isVisible()) return window;
  return nullptr;
}

QWidget* boxparent(QWidget* mainwindow) {
  if (QWidget* roll = rollonscreen()) return roll;
  if (QWidget* active = QApplication::activeWindow()) return active;
  return mainwindow && mainwindow->isVisible() ? mainwindow : nullptr;
}

}  // namespace

void windowmessages::shownote(const message& note) { shownotebox(boxparent(mainwindow_), note); }

bool windowmessages::askyesno(const message& question) { return askyesnobox(boxparent(mainwindow_), question); }

}  // namespace cashvale::ui
