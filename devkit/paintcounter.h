// Counts the paints a widget receives, to be sure a step really painted it.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace cashvale::testkit {

class paintcounter : public QObject {
 public:
  explicit paintcounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace cashvale::testkit
