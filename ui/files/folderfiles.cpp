// Listing by readdir in time slices: no thread, and nothing kept of files the patterns leave out.
#include "ui/files/folderfiles.h"

#include <QFileIconProvider>
#include <QFileSystemWatcher>
#include <QTimer>
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

#include "savegame/fileaccess.h"
#include "savegame/filepattern.h"
#include "savegame/nametext.h"

namespace cashvale::ui {
namespace {

constexpr qint64 slicemilliseconds = 8;

DIR* stream(void* listing) { return static_cast<DIR*>(listing); }

// A regular file, or a link to one, as the file list shows them.
bool isfile(const std::string& folder, const dirent& entry) {
  if (entry.d_type == DT_REG) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat info;
  return ::stat((folder + "/" + entry.d_name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string lowercase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

}  // namespace

folderfiles::folderfiles(QObject* parent)
    : QAbstractListModel(parent),
      slices_(new QTimer(this)),
      watcher_(new QFileSystemWatcher(this)),
      settle_(new QTimer(this)),
      fileicon_(QFileIconProvider().icon(QFileIconProvider::File)) {
  slices_->setInterval(0);
  connect(slices_, &QTimer::timeout, this, &folderfiles::readslice);
  settle_->setSingleShot(true);
  settle_->setInterval(200);
  connect(settle_, &QTimer::timeout, this, [this] { startlisting(false); });
  connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
}

folderfiles::~folderfiles() { stoplisting(); }

void folderfiles::setfolder(const std::filesystem::path& folder) {
  if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
  folder_ = folder;
  // The watcher takes its paths as text, which maps back to the same bytes
  // only for UTF-8: another folder is not watched in its place.
  if (isutf8(folder.native())) watcher_->addPath(QString::fromStdString(folder.native()));
  // The old folder's names go at once; the new ones come when they are read.
  beginResetModel();
  rows_.clear();
  endResetModel();
  startlisting(true);
}

void folderfiles::setpatterns(const QString& text) {
  patterns_ = text;
  encodedpatterns_ = namebytes(text.toStdString());
  if (!folder_.empty()) startlisting(false);
}

std::string folderfiles::filename(const QModelIndex& index) const {
  if (!index.isValid() || index.row() >= int(rows_.size())) return {};
  return rows_[std::size_t(index.row())].name;
}

QString folderfiles::shownfilename(const QModelIndex& index) const {
  return QString::fromStdString(shownname(filename(index)));
}

int folderfiles::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant folderfiles::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(rows_.size())) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole) return shownfilename(index);
  if (role == Qt::DecorationRole) return fileicon_;
  return {};
}

void folderfiles::startlisting(bool tidy) {
  stoplisting();
  found_.clear();
  listing_ = ::opendir(folder_.c_str());
  tidying_ = tidy;
  if (!listing_) {
    finishlisting();
    return;
  }
  readslice();
  if (listing_) slices_->start();
}

void folderfiles::stoplisting() {
  slices_->stop();
  if (listing_) ::closedir(stream(listing_));
  listing_ = nullptr;
}

void folderfiles::readslice() {
  slicetime_.start();
  for (int count = 0;; ++count) {
    if (count % 64 == 63 && slicetime_.elapsed() >= slicemilliseconds) return;
    errno = 0;
    const dirent* entry = ::readdir(stream(listing_));
    if (!entry) break;
    const std::string name = entry->d_name;
    if (tidying_ && istemporaryname(name)) {
      const std::filesystem::path temporary = folder_ / name;
      removeifstale(temporary);
      struct stat info;
      if (::lstat(temporary.c_str(), &info) != 0) continue;  // it was a left-over, and it is gone
    }
    if (!matchespatterns(name, encodedpatterns_) || !isfile(folder_.native(), *entry)) continue;
    found_.push_back(row{lowercase(name), name});
    if (found_.size() >= 2 * rowlimit) keepfirst(rowlimit);
  }
  stoplisting();
  finishlisting();
}

// Keeps the first names in the list's order; found_ stays at most twice the limit.
void folderfiles::keepfirst(std::size_t count) {
  if (found_.size() <= count) return;
  std::nth_element(found_.begin(), found_.begin() + std::ptrdiff_t(count), found_.end());
  found_.resize(count);
}

void folderfiles::finishlisting() {
  keepfirst(rowlimit);
  std::sort(found_.begin(), found_.end());
  const bool same =
      found_.size() == rows_.size() && std::equal(found_.begin(), found_.end(), rows_.begin(),
                                                  [](const row& a, const row& b) { return a.name == b.name; });
  if (!same) {
    beginResetModel();
    rows_.swap(found_);
    endResetModel();
  }
  found_.clear();
  found_.shrink_to_fit();
  emit listed();
}

}  // namespace cashvale::ui
