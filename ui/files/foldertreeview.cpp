// Keeps the tree's accessible cells in step with its rows.
#include "ui/files/foldertreeview.h"

#include <QAccessible>
#include <QTimer>

namespace cashvale::ui {

foldertreeview::foldertreeview(QWidget* parent) : QTreeView(parent) {
  connect(this, &QTreeView::expanded, this, &foldertreeview::rowschanged);
  connect(this, &QTreeView::collapsed, this, &foldertreeview::rowschanged);
}

void foldertreeview::doItemsLayout() {
  QTreeView::doItemsLayout();
  forgetcells();  // every row laid out afresh
}

void foldertreeview::reset() {
  QTreeView::reset();
  rowschanged();
}

void foldertreeview::rowsInserted(const QModelIndex& parent, int start, int end) {
  QTreeView::rowsInserted(parent, start, end);
  rowschanged();
}

void foldertreeview::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  QTreeView::rowsAboutToBeRemoved(parent, start, end);
  rowschanged();  // the rows are gone by the time this is handled
}

void foldertreeview::rowschanged() {
  if (pending_) return;
  pending_ = true;
  QTimer::singleShot(0, this, [this] {
    pending_ = false;
    executeDelayedItemsLayout();
    forgetcells();
  });
}

void foldertreeview::forgetcells() {
  // Told to the view's accessible interface alone: the reader has already heard of the rows
  // that came and went, from the view itself.
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(this);
  if (QAccessibleTableInterface* table = reader ? reader->tableInterface() : nullptr) {
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    table->modelChange(&reset);
  }
}

}  // namespace cashvale::ui
