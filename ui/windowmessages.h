// The messages of the running program: real message boxes over the active window, or over the credits roll.
#pragma once

#include <QPointer>
#include <QWidget>

#include "market/messages.h"

namespace cashvale::ui {

class windowmessages : public messages {
 public:
  // The parent of a box while no window of the game is active yet, as at start.
  void setmainwindow(QWidget* window) { mainwindow_ = window; }

  void shownote(const message& note) override;
  bool askyesno(const message& question) override;

 private:
  QPointer<QWidget> mainwindow_;
};

}  // namespace cashvale::ui
