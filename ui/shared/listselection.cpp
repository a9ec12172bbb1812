// One selection signal from the selection model and itemClicked together.
#include "ui/shared/listselection.h"

#include <QEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QTimer>
#include <utility>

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

void listselection::release() {
  if (buttonheld_ && (QGuiApplication::mouseButtons() & Qt::LeftButton)) {
    releasewhenletgo_ = true;
    return;
  }
  unselectsoon();
}

void listselection::unselectsoon() {
  // Once the list is done with the click or key that selected: inside it, the
  // list would select the row again. The current row stays; only its highlight goes.
  QTimer::singleShot(0, this, [this] { list_->selectionModel()->clearSelection(); });
}

bool listselection::eventFilter(QObject* watched, QEvent* event) {
  // The viewport is compared as a plain pointer: its events keep coming while
  // the list is being destroyed, when the list must not be called any more.
  if (watched == viewport_) {
    if (event->type() == QEvent::MouseButtonPress) {
      selectedatpress_ = selectedrow();
      buttonheld_ = true;
    } else if (event->type() == QEvent::MouseButtonRelease && buttonheld_) {
      buttonheld_ = false;
      if (std::exchange(releasewhenletgo_, false)) unselectsoon();
    }
  }
  if (watched == list_ && event->type() == QEvent::FocusIn) {
    // The list's own handling, with the flag set for just that long: the row a
    // click or a call makes current afterwards stays.
    focusarriving_ = true;
    static_cast<QObject*>(list_)->event(event);
    focusarriving_ = false;
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace cashvale::ui
