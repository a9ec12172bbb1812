// Turns a list's selection changes, by mouse or keyboard, into one call per selection.
#pragma once

#include <QObject>

class QListWidget;

namespace cashvale::ui {

// Only a row becoming selected counts, never the current row moving by
// itself: the list makes its first row current when the focus arrives, and
// that must not sell or buy anything. Clicks and keyboard moves (arrows,
// Home/End, Page keys, a typed letter, Space) select; focus, window
// activation and clearing the list do not. A click on the row that is
// already selected changes nothing in the list, and still counts.
class listselection : public QObject {
  Q_OBJECT
 public:
  explicit listselection(QListWidget* list);

 signals:
  void selected(int position);  // list position, 0 for the first row

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int selectedrow() const;

  QListWidget* list_;
  QObject* viewport_;
  int selectedatpress_ = -1;
  bool focusarriving_ = false;
};

}  // namespace cashvale::ui
