// One selection signal from currentRowChanged and itemClicked together.
#include "ui/listselection.h"

#include <QEvent>
#include <QListWidget>

namespace cashvale::ui {

listselection::listselection(QListWidget* list) : QObject(list), list_(list), viewport_(list->viewport()) {
  viewport_->installEventFilter(this);
  connect(list, &QListWidget::currentRowChanged, this, [this](int position) {
    if (position >= 0) emit selected(position);
  });
  connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int position = list_->row(item);
    if (position == currentatpress_) emit selected(position);
    currentatpress_ = -1;
  });
}

bool listselection::eventFilter(QObject* watched, QEvent* event) {
  // The viewport is compared as a plain pointer: its events keep coming while
  // the list is being destroyed, when the list must not be called any more.
  if (event->type() == QEvent::MouseButtonPress && watched == viewport_) currentatpress_ = list_->currentRow();
  return QObject::eventFilter(watched, event);
}

}  // namespace cashvale::ui
