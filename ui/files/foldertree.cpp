// Folders are read by readdir in time slices, one opened folder after another.
#include "ui/files/foldertree.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileSystemWatcher>
#include <QTimer>
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

#include "savegame/nametext.h"

namespace cashvale::ui {
namespace {

constexpr qint64 slicemilliseconds = 8;

DIR* dirstream(void* stream) { return static_cast<DIR*>(stream); }

std::string lowercase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

// A folder, or a link to one; hidden ones are left out, as "." and "..".
bool isfolder(const std::string& parent, const dirent& entry) {
  if (entry.d_name[0] == '.') return false;
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat info;
  return ::stat((parent + "/" + entry.d_name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

foldertree::foldertree(QObject* parent)
    : QAbstractItemModel(parent),
      top_(std::make_unique<node>()),
      slices_(new QTimer(this)),
      foldericon_(QFileIconProvider().icon(QFileIconProvider::Folder)),
      watcher_(new QFileSystemWatcher(this)) {
  top_->read = true;
  auto root = std::make_unique<node>();
  root->name = root->key = "/";
  root->parent = top_.get();
  top_->children.push_back(std::move(root));
  slices_->setInterval(0);
  connect(slices_, &QTimer::timeout, this, &foldertree::readslice);
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this](const QString& path) {
    if (node* folder = known(path.toStdString())) queue(folder);
  });
}

foldertree::node* foldertree::known(const std::string& path) const {
  node* folder = top_->children.front().get();
  std::size_t at = 0;
  while (folder && at < path.size()) {
    const std::size_t slash = path.find('/', at);
    const std::string part = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
    at = slash == std::string::npos ? path.size() : slash + 1;
    if (part.empty()) continue;
    const auto& children = folder->children;
    const auto child = std::find_if(children.begin(), children.end(), [&](const auto& n) { return n->name == part; });
    folder = child == children.end() ? nullptr : child->get();
  }
  return folder;
}

void foldertree::queue(node* folder) {
  if (folder->queued) return;
  folder->queued = true;
  queue_.push_back(folder);
  if (!stream_) readnext();
}

foldertree::~foldertree() {
  if (stream_) ::closedir(dirstream(stream_));
}

foldertree::node* foldertree::nodeof(const QModelIndex& index) const {
  return index.isValid() ? static_cast<node*>(index.internalPointer()) : top_.get();
}

int foldertree::rowof(const node* folder) const {
  const auto& siblings = folder->parent->children;
  const auto at = std::find_if(siblings.begin(), siblings.end(), [folder](const auto& n) { return n.get() == folder; });
  return int(at - siblings.begin());
}

QModelIndex foldertree::indexof(node* folder) const {
  if (!folder || folder == top_.get()) return {};
  return createIndex(rowof(folder), 0, folder);
}

std::string foldertree::pathof(const node* folder) const {
  if (folder->parent == top_.get()) return folder->name;
  const std::string above = pathof(folder->parent);
  return above == "/" ? "/" + folder->name : above + "/" + folder->name;
}

foldertree::node* foldertree::childnamed(node* folder, const std::string& name) {
  auto& children = folder->children;
  auto made = std::make_unique<node>();
  made->name = name;
  made->key = lowercase(name);
  made->parent = folder;
  const auto before = [](const std::unique_ptr<node>& a, const std::unique_ptr<node>& b) {
    return a->key != b->key ? a->key < b->key : a->name < b->name;
  };
  const auto at = std::lower_bound(children.begin(), children.end(), made, before);
  if (at != children.end() && (*at)->name == name) return at->get();
  const int row = int(at - children.begin());
  beginInsertRows(indexof(folder), row, row);
  node* child = children.insert(at, std::move(made))->get();
  endInsertRows();
  return child;
}

QModelIndex foldertree::folderat(const std::filesystem::path& path) {
  if (!path.is_absolute()) return {};
  node* folder = top_->children.front().get();
  for (const std::filesystem::path& part : path.lexically_normal().relative_path())
    if (!part.empty() && part != "..") folder = childnamed(folder, part.native());
  return indexof(folder);
}

QModelIndex foldertree::index(const QString& path) { return folderat(namebytes(QDir::cleanPath(path).toStdString())); }

std::filesystem::path foldertree::folderpath(const QModelIndex& index) const {
  if (!index.isValid()) return {};
  return pathof(nodeof(index));
}

QString foldertree::filePath(const QModelIndex& index) const {
  return QString::fromStdString(shownname(folderpath(index).native()));
}

QModelIndex foldertree::index(int row, int column, const QModelIndex& parent) const {
  const node* folder = nodeof(parent);
  if (row < 0 || column != 0 || row >= int(folder->children.size())) return {};
  return createIndex(row, 0, folder->children[std::size_t(row)].get());
}

QModelIndex foldertree::parent(const QModelIndex& child) const {
  if (!child.isValid()) return {};
  return indexof(nodeof(child)->parent);
}

int foldertree::rowCount(const QModelIndex& parent) const { return int(nodeof(parent)->children.size()); }

int foldertree::columnCount(const QModelIndex&) const { return 1; }

bool foldertree::hasChildren(const QModelIndex& parent) const {
  const node* folder = nodeof(parent);
  return !folder->children.empty() || !folder->read;  // a folder not read yet may hold some
}

bool foldertree::isread(const QModelIndex& folder) const { return nodeof(folder)->read; }

bool foldertree::canFetchMore(const QModelIndex& parent) const {
  const node* folder = nodeof(parent);
  return !folder->read && !folder->queued;
}

void foldertree::fetchMore(const QModelIndex& parent) {
  node* folder = nodeof(parent);
  if (!folder->read) queue(folder);
}

QVariant foldertree::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)
    return QString::fromStdString(shownname(nodeof(index)->name));
  if (role == Qt::DecorationRole) return foldericon_;
  return {};
}

void foldertree::readnext() {
  while (!queue_.empty() && !stream_) {
    stream_ = ::opendir(pathof(queue_.front()).c_str());
    whole_ = stream_ != nullptr;
    if (!stream_) finishreading();  // unreadable: it shows what is known of it
  }
  if (stream_) slices_->start();
}

void foldertree::readslice() {
  slicetime_.start();
  const std::string path = pathof(queue_.front());
  for (int count = 0;; ++count) {
    if (count % 64 == 63 && slicetime_.elapsed() >= slicemilliseconds) return;
    const dirent* entry = ::readdir(dirstream(stream_));
    if (!entry) break;
    if (!isfolder(path, *entry)) continue;
    found_.emplace_back(entry->d_name);
    // Bounded: keep the first names once twice the limit is reached.
    if (found_.size() >= 2 * childlimit) {
      whole_ = false;
      std::nth_element(found_.begin(), found_.begin() + childlimit, found_.end(),
                       [](const std::string& a, const std::string& b) { return lowercase(a) < lowercase(b); });
      found_.resize(childlimit);
    }
  }
  ::closedir(dirstream(stream_));
  stream_ = nullptr;
  slices_->stop();
  finishreading();
  readnext();
}

// The names read join the folders already known of it, a run of rows at a time.
void foldertree::finishreading() {
  node* folder = queue_.front();
  queue_.pop_front();
  std::vector<std::unique_ptr<node>> made;
  made.reserve(found_.size());
  for (std::string& name : found_) {
    auto child = std::make_unique<node>();
    child->key = lowercase(name);
    child->name = std::move(name);
    child->parent = folder;
    made.push_back(std::move(child));
  }
  const bool complete = whole_ && found_.size() <= childlimit;
  found_.clear();
  found_.shrink_to_fit();
  const auto before = [](const std::unique_ptr<node>& a, const std::unique_ptr<node>& b) {
    return a->key != b->key ? a->key < b->key : a->name < b->name;
  };
  std::sort(made.begin(), made.end(), before);
  if (made.size() > childlimit) made.resize(childlimit);
  std::vector<std::string> names;
  names.reserve(made.size());
  for (const auto& child : made) names.push_back(child->name);
  if (folder->read) removegone(folder, names, complete);
  auto& children = folder->children;
  const QModelIndex parent = indexof(folder);
  std::size_t next = 0;
  while (next < made.size()) {
    const auto at = std::lower_bound(children.begin(), children.end(), made[next], before);
    if (at != children.end() && (*at)->name == made[next]->name) {
      ++next;  // known already, as a folder on the way to another
      continue;
    }
    // Every new name up to the next known folder goes in at once.
    std::size_t end = next + 1;
    while (end < made.size() && (at == children.end() || before(made[end], *at))) ++end;
    const int row = int(at - children.begin());
    beginInsertRows(parent, row, row + int(end - next) - 1);
    children.insert(at, std::make_move_iterator(made.begin() + std::ptrdiff_t(next)),
                    std::make_move_iterator(made.begin() + std::ptrdiff_t(end)));
    endInsertRows();
    next = end;
  }
  // The watcher takes its paths as text, which maps back to the same bytes
  // only for UTF-8: another folder is not watched in its place.
  if (!folder->read && isutf8(pathof(folder))) watcher_->addPath(QString::fromStdString(pathof(folder)));
  folder->read = true;
  folder->queued = false;
  if (parent.isValid()) emit dataChanged(parent, parent);  // its expander may go
}

void foldertree::removegone(node* folder, const std::vector<std::string>& found, bool complete) {
  std::vector<std::string> sorted = found;
  std::sort(sorted.begin(), sorted.end());
  const std::string lastkey = found.empty() ? std::string() : lowercase(found.back());
  auto& children = folder->children;
  for (std::size_t row = children.size(); row-- > 0;) {
    node* child = children[row].get();
    // Hidden folders are never listed, and past a cut-short list nothing is known.
    if (child->name.front() == '.' || (!complete && child->key > lastkey)) continue;
    if (std::binary_search(sorted.begin(), sorted.end(), child->name)) continue;
    const auto below = [child](const node* waiting) {
      for (const node* up = waiting; up; up = up->parent)
        if (up == child) return true;
      return false;
    };
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(), below), queue_.end());
    beginRemoveRows(indexof(folder), int(row), int(row));
    children.erase(children.begin() + std::ptrdiff_t(row));
    endRemoveRows();
  }
}

}  // namespace cashvale::ui
