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
// already selected changes nothing in the list, and still counts. The row
// chosen last, by click or by key, stays current: the next arrow key moves on
// from it.
class listselection : public QObject {
  Q_OBJECT
 public:
  explicit listselection(QListWidget* list);

  // The choice is dealt with: the row is no longer shown selected, and stays
  // current for the arrow keys. With the button still held on the list, once
  // it is let go, so that the press's own drag selects nothing again.
  void release();

 signals:
  void selected(int position);  // list position, 0 for the first row

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int selectedrow() const;
  void unselectsoon();

  QListWidget* list_;
  QObject* viewport_;
  int selectedatpress_ = -1;
  bool focusarriving_ = false;
  bool buttonheld_ = false;
  bool releasewhenletgo_ = false;
};

}  // namespace cashvale::ui
