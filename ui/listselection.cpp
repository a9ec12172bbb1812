// One selection signal from the selection model and itemClicked together.
#include "ui/listselection.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QListWidget>

namespace cashvale::ui {

listselection::listselection(QListWidget* list) : QObject(list), list_(list), viewport_(list->viewport()) {
  viewport_->installEventFilter(this);
  list->installEventFilter(this);
  // The list makes its first row current when the focus arrives with none;
  // taking that back leaves the first arrow key or Home to land on row 1.
  connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current, const QModelIndex& previous) {
            if (focusarriving_ && current.isValid() && !previous.isValid() && selectedrow() < 0)
              list_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
          });
  // The current row alone is not a selection: focus moves it without selecting.
  connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& added, const QItemSelection&) {
            if (!added.isEmpty()) emit selected(added.indexes().constFirst().row());
          });
  connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int position = list_->row(item);
    if (position == selectedatpress_) emit selected(position);
    selectedatpress_ = -1;
  });
}

int listselection::selectedrow() const {
  const QModelIndexList rows = list_->selectionModel()->selectedIndexes();
  return rows.isEmpty() ? -1 : rows.constFirst().row();
}

bool listselection::eventFilter(QObject* watched, QEvent* event) {
  // The viewport is compared as a plain pointer: its events keep coming while
  // the list is being destroyed, when the list must not be called any more.
  if (event->type() == QEvent::MouseButtonPress && watched == viewport_) selectedatpress_ = selectedrow();
  // Set while the list handles its focus-in event, cleared by the next event it gets.
  if (watched != viewport_) focusarriving_ = event->type() == QEvent::FocusIn;
  return QObject::eventFilter(watched, event);
}

}  // namespace cashvale::ui
