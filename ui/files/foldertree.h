// The directory list's tree of folders from the root down, each folder's
// subfolders read a slice at a time once it is opened, so that a folder of any
// size keeps the game answering. Only folders are kept, never the files beside them.
// A folder once read is watched, and read again when folders come or go in it.
#pragma once

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QIcon>
#include <QString>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class QFileSystemWatcher;
class QTimer;

namespace cashvale::ui {

class foldertree : public QAbstractItemModel {
  Q_OBJECT

 public:
  // At most this many subfolders of one folder are kept, the first by name.
  static constexpr std::size_t childlimit = 20000;

  explicit foldertree(QObject* parent = nullptr);
  ~foldertree() override;

  // The row of a folder, made along with the folders above it if they are not
  // read yet; an invalid index when the path is not absolute.
  QModelIndex folderat(const std::filesystem::path& path);
  // The same for a path as shown or typed (namebytes gives its bytes).
  QModelIndex index(const QString& path);
  // The folder's path: its bytes, and as the tree shows its names.
  std::filesystem::path folderpath(const QModelIndex& index) const;
  QString filePath(const QModelIndex& index) const;
  // The folder's subfolders have all been read once.
  bool isread(const QModelIndex& folder) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  struct node {
    std::string name;  // bytes in the file system, shown by shownname; "/" at the top
    std::string key;   // in lower case: the order among the node's siblings
    node* parent = nullptr;
    std::vector<std::unique_ptr<node>> children;
    bool read = false;    // the subfolders are all known
    bool queued = false;  // waiting to be read, or being read
  };

  node* nodeof(const QModelIndex& index) const;
  QModelIndex indexof(node* folder) const;
  int rowof(const node* folder) const;
  std::string pathof(const node* folder) const;
  // The child of that name, made in its place if it is not there yet.
  node* childnamed(node* folder, const std::string& name);
  // The folder of that path if it is known, or null.
  node* known(const std::string& path) const;
  void queue(node* folder);
  // The children no longer there go, with whatever waits to be read below them.
  void removegone(node* folder, const std::vector<std::string>& found, bool complete);

  void readnext();
  void readslice();
  void finishreading();

  std::unique_ptr<node> top_;  // the invisible root; its one child is "/"
  std::deque<node*> queue_;    // folders opened and waiting to be read, the first being read
  void* stream_ = nullptr;     // the first one's DIR stream
  std::vector<std::string> found_;
  bool whole_ = true;  // found_ holds every subfolder of the one being read
  QTimer* slices_;
  QElapsedTimer slicetime_;
  QIcon foldericon_;
  QFileSystemWatcher* watcher_;
};

}  // namespace cashvale::ui
