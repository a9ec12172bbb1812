// The files of one folder of a file-system model as a flat list of rows.
#pragma once

#include <QAbstractProxyModel>
#include <QPersistentModelIndex>

namespace cashvale::ui {

// A list view on a tree model shows the children of its root index, but its
// accessible table counts the tree's top rows. Here the folder's children are
// the top rows, so a screen reader reaches every file the list shows.
class folderrows : public QAbstractProxyModel {
  Q_OBJECT
 public:
  explicit folderrows(QAbstractItemModel* files, QObject* parent = nullptr);

  // The folder whose children are the rows.
  void setfolder(const QModelIndex& folder);

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;
  QModelIndex mapToSource(const QModelIndex& proxy) const override;
  QModelIndex mapFromSource(const QModelIndex& source) const override;

 private:
  bool isfolder(const QModelIndex& parent) const { return parent == folder_; }

  QPersistentModelIndex folder_;
};

}  // namespace cashvale::ui
