// One selection signal from currentRowChanged and itemClicked together.
#include "ui/listselection.h"

#include <QEvent>
#include <QListWidget>

namespace cashvale::ui {

listselection::listselection(QListWidget* list) : QObject(list), list_(list) {
  list->viewport()->installEventFilter(this);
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
  if (watched == list_->viewport() && event->type() == QEvent::MouseButtonPress) currentatpress_ = list_->currentRow();
  return QObject::eventFilter(watched, event);
}

}  // namespace cashvale::ui
