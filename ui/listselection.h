// Turns a list's selection changes, by mouse or keyboard, into one call per selection.
#pragma once

#include <QObject>

class QListWidget;

namespace cashvale::ui {

// A click on a row that is not current moves the current row (on the press)
// and then clicks it (on the release); that is one selection, not two. A click
// on the row that is already current changes nothing in the list, and still
// counts as a selection.
class listselection : public QObject {
  Q_OBJECT
 public:
  explicit listselection(QListWidget* list);

 signals:
  void selected(int position);  // list position, 0 for the first row

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListWidget* list_;
  QObject* viewport_;
  int currentatpress_ = -1;
};

}  // namespace cashvale::ui
