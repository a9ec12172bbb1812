// Rows change only when the folder's children change; any other change of the tree is passed over.
#include "ui/folderrows.h"

namespace cashvale::ui {

// Shows the children of one source folder as top-level rows. Rows and columns keep their numbers
// in both directions, so the two mapping methods add or drop folder_ as the parent and keep no
// table. The source's row signals are passed on in begin and end pairs when their parent is
// folder_, while layout changes and resets become a full reset. setfolder picks the folder; until
// then, or once that folder leaves the source, the list is empty.
folderrows::folderrows(QAbstractItemModel* files, QObject* parent) : QAbstractProxyModel(parent) {
  QAbstractProxyModel::setSourceModel(files);
  connect(files, &QAbstractItemModel::rowsAboutToBeInserted, this, [this](const QModelIndex& p, int first, int last) {
    if (isfolder(p)) beginInsertRows({}, first, last);
  });
  connect(files, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& p) {
    if (isfolder(p)) endInsertRows();
  });
  connect(files, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex& p, int first, int last) {
    if (isfolder(p)) beginRemoveRows({}, first, last);
  });
  connect(files, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& p) {
    if (isfolder(p)) endRemoveRows();
  });
  // Sorting and filtering move rows about: start the list afresh.
  connect(files, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { beginResetModel(); });
  connect(files, &QAbstractItemModel::layoutChanged, this, [this] { endResetModel(); });
  connect(files, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
  connect(files, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
  // A view asks for its data again over this range, so both corners must lie in the folder; a
  // change deeper in the tree or higher up touches no row here.
  connect(files, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
            if (isfolder(from.parent()) && from.parent() == to.parent())
              emit dataChanged(mapFromSource(from), mapFromSource(to), roles);
          });
}

// The rows of two folders have nothing in common, hence a reset. folder_ is a persistent index, so
// it follows the folder when rows above it come or go.
void folderrows::setfolder(const QModelIndex& folder) {
  beginResetModel();
  folder_ = folder;
  endResetModel();
}

QModelIndex folderrows::index(int row, int column, const QModelIndex& parent) const {
  if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return {};
  return createIndex(row, column);
}

QModelIndex folderrows::parent(const QModelIndex&) const { return {}; }

int folderrows::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !folder_.isValid()) return 0;
  return sourceModel()->rowCount(folder_);
}

int folderrows::columnCount(const QModelIndex& parent) const {
  if (parent.isValid() || !folder_.isValid()) return 0;
  return sourceModel()->columnCount(folder_);
}

bool folderrows::hasChildren(const QModelIndex& parent) const { return !parent.isValid() && rowCount() > 0; }

bool folderrows::canFetchMore(const QModelIndex& parent) const {
  return !parent.isValid() && folder_.isValid() && sourceModel()->canFetchMore(folder_);
}

void folderrows::fetchMore(const QModelIndex& parent) {
  if (!parent.isValid() && folder_.isValid()) sourceModel()->fetchMore(folder_);
}

// The proxy index carries no pointer: its row and column, looked up below folder_, are enough to
// find the source item.
QModelIndex folderrows::mapToSource(const QModelIndex& proxy) const {
  if (!proxy.isValid() || !folder_.isValid()) return {};
  return sourceModel()->index(proxy.row(), proxy.column(), folder_);
}

QModelIndex folderrows::mapFromSource(const QModelIndex& source) const {
  if (!source.isValid() || !isfolder(source.parent())) return {};
  return createIndex(source.row(), source.column());
}

}  // namespace cashvale::ui
