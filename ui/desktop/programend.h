// Ends the program once none of its windows is visible any more.
#pragma once

#include <QObject>
#include <functional>

namespace cashvale::ui {

// Qt's own rule counts only primary windows and ignores, for instance, a
// dialog left open after the main window closed. This one looks at every
// top-level window after each close or hide.
class programend : public QObject {
  Q_OBJECT
 public:
  explicit programend(std::function<void()> end, QObject* parent = nullptr);

  static bool anywindowvisible();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> end_;
  bool checkpending_ = false;
};

}  // namespace cashvale::ui
