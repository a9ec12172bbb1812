// Boxes go over the credits roll while it is on screen, else over whichever window of the game is active.
#include "ui/windowmessages.h"

#include <QApplication>

#include "ui/credits.h"
#include "ui/messageboxes.h"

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

void windowmessages::shownote(std::string_view text) { shownotebox(boxparent(mainwindow_), text); }

bool windowmessages::askyesno(std::string_view text) { return askyesnobox(boxparent(mainwindow_), text); }

}  // namespace cashvale::ui
