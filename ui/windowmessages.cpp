// Boxes go over whichever window of the game is active.
#include "ui/windowmessages.h"

#include <QApplication>

#include "ui/messageboxes.h"

namespace cashvale::ui {

namespace {

QWidget* boxparent(QWidget* mainwindow) {
  if (QWidget* active = QApplication::activeWindow()) return active;
  return mainwindow && mainwindow->isVisible() ? mainwindow : nullptr;
}

}  // namespace

void windowmessages::shownote(std::string_view text) { shownotebox(boxparent(mainwindow_), text); }

bool windowmessages::askyesno(std::string_view text) { return askyesnobox(boxparent(mainwindow_), text); }

}  // namespace cashvale::ui
