// The file list's rows: the names in one folder that match the patterns, read a
// slice at a time so that a folder of any size keeps the game answering.
#pragma once

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QIcon>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

class QFileSystemWatcher;
class QTimer;

namespace cashvale::ui {

class folderfiles : public QAbstractListModel {
  Q_OBJECT

 public:
  // At most this many names are kept, the first ones in the list's order: the
  // rest of a huge folder can still be typed, or picked under a narrower pattern.
  static constexpr std::size_t rowlimit = 20000;

  explicit folderfiles(QObject* parent = nullptr);
  ~folderfiles() override;

  // Lists the folder afresh. It also removes the temporary files that saves
  // cut short left there, as a save of their name would.
  void setfolder(const std::filesystem::path& folder);
  const std::filesystem::path& folder() const { return folder_; }
  // The patterns, as the file list takes them ("*.sve", "*.txt;*.gz"); a
  // marked character in them stands for the byte it shows (namebytes).
  void setpatterns(const QString& text);
  QString patterns() const { return patterns_; }
  // Lists the same folder again, tidying as setfolder does.
  void reopen() { startlisting(true); }
  // Whether a listing is still under way.
  bool listing() const { return listing_ != nullptr; }

  // The row's name: its bytes on the disk, and as the list shows it, each byte
  // that is not UTF-8 marked (shownname). The shown text is also what a screen
  // reader reads.
  std::string filename(const QModelIndex& index) const;
  QString shownfilename(const QModelIndex& index) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 signals:
  // The rows are those of the whole folder, as it was when it was read.
  void listed();

 private:
  struct row {
    std::string key;   // the name in lower case: the list's order
    std::string name;  // the name's bytes in the file system
    bool operator<(const row& other) const { return key != other.key ? key < other.key : name < other.name; }
  };

  void startlisting(bool tidy);
  void stoplisting();
  // Reads entries for a few milliseconds, then lets the event loop run.
  void readslice();
  void keepfirst(std::size_t count);
  void finishlisting();

  std::filesystem::path folder_;
  QString patterns_;
  std::string encodedpatterns_;
  std::vector<row> rows_;

  // The listing under way.
  void* listing_ = nullptr;  // the folder's DIR stream
  bool tidying_ = false;
  std::vector<row> found_;
  QTimer* slices_;
  QElapsedTimer slicetime_;

  QFileSystemWatcher* watcher_;
  QTimer* settle_;  // a burst of changes to the folder is listed once
  QIcon fileicon_;
};

}  // namespace cashvale::ui
