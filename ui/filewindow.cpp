// The shared body of the save and load windows: picking a folder and a file, and checking the typed name.
#include "ui/filewindow.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QTreeView>

#include "savegame/checkname.h"
#include "savegame/filepattern.h"
#include "ui/folderrows.h"
#include "ui/twips.h"

namespace cashvale::ui {
namespace {

const QColor darkgreen(0, 128, 0);
const QString startpattern = QStringLiteral("*.sve");

// The patterns one by one, as pattern() gives them: "*.sve;*.bak" is two.
QStringList patternsof(const QString& text) {
  QStringList patterns;
  for (const QString& part : text.split(';', Qt::SkipEmptyParts))
    if (!part.trimmed().isEmpty()) patterns << part.trimmed();
  return patterns;
}

}  // namespace

// The files of the folder shown that match the patterns; the folders above it
// pass, so that the folder itself can be shown.
class patternfilter : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  QString patterns() const { return patterns_; }
  void setpatterns(const QString& text) {
    patterns_ = text;
    encoded_ = QFile::encodeName(text).toStdString();
    invalidateFilter();
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const auto* files = static_cast<const QFileSystemModel*>(sourceModel());
    const QModelIndex index = files->index(row, 0, parent);
    return files->isDir(index) || matchespatterns(QFile::encodeName(files->fileName(index)).toStdString(), encoded_);
  }

 private:
  QString patterns_;
  std::string encoded_;
};

// The folder tree's names alone. A tree view that hides the model's other
// columns still offers them to screen readers, which then ask for cells that
// are not there; with one column the tree reads as it shows.
class folderscolumn : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  bool filterAcceptsColumn(int column, const QModelIndex&) const override { return column == 0; }
};

filewindow::filewindow(const filewindowlayout& layout, cashvale::messages& out, Qt::WindowFlags flags, QWidget* parent)
    : QWidget(parent, flags), out_(out) {
  setWindowTitle(layout.title);
  resize(layout.window.pixelsize());
  move(layout.window.pixelcorner());
  QPalette background = palette();
  background.setColor(QPalette::Window, darkgreen);
  setPalette(background);
  setAutoFillBackground(true);

  const auto placed = [](QWidget* widget, const twipsplace& place) { widget->setGeometry(place.pixels()); };

  namebox_ = new QLineEdit(QStringLiteral("*.sve"), this);
  namebox_->setObjectName(layout.nameboxname);
  placed(namebox_, layout.namebox);

  // Dir1: the folder tree from the root down, opened as far as the folder shown.
  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  folders_->setRootPath(QDir::rootPath());
  dirlist_ = new QTreeView(this);
  dirlist_->setObjectName("Dir1");
  folderscolumn_ = new folderscolumn(this);
  folderscolumn_->setSourceModel(folders_);
  dirlist_->setModel(folderscolumn_);
  dirlist_->setHeaderHidden(true);
  dirlist_->setIndentation(10);
  dirlist_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  placed(dirlist_, layout.dirlist);

  // File1: the matching files of that folder only.
  files_ = new QFileSystemModel(this);
  // Hidden files too: an empty name box saves as ".sve", which must be listed.
  files_->setFilter(QDir::Files | QDir::Hidden);
  filter_ = new patternfilter(this);
  filter_->setSourceModel(files_);
  filter_->setpatterns(startpattern);
  filelist_ = new QListView(this);
  filelist_->setObjectName("File1");
  filerows_ = new folderrows(filter_, this);
  filelist_->setModel(filerows_);
  filelist_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  placed(filelist_, layout.filelist);

  actionbutton_ = new QPushButton(layout.actiontext, this);
  actionbutton_->setObjectName("actionbutton");
  placed(actionbutton_, layout.actionbutton);
  cancelbutton_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancelbutton_->setObjectName("cancelbutton");
  placed(cancelbutton_, layout.cancelbutton);

  const QString start = QDir::currentPath();
  const QModelIndex startindex = folderscolumn_->mapFromSource(folders_->index(start));
  for (QModelIndex open = startindex; open.isValid(); open = open.parent()) dirlist_->expand(open);
  dirlist_->setCurrentIndex(startindex);
  showdirectory(start);
  // The tree fills in a thread, in batches of folders that are sorted
  // afterwards, and each moves the start folder down: keep it in view until
  // the player picks a folder or scrolls.
  const auto keepinview = [this, start] {
    QTimer::singleShot(0, dirlist_, [this, start] {
      if (keepstartinview_)
        dirlist_->scrollTo(folderscolumn_->mapFromSource(folders_->index(start)), QAbstractItemView::PositionAtCenter);
    });
  };
  connect(folders_, &QAbstractItemModel::rowsInserted, this, keepinview);
  connect(folders_, &QAbstractItemModel::layoutChanged, this, keepinview);
  connect(dirlist_->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { keepstartinview_ = false; });

  connect(dirlist_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    keepstartinview_ = false;
    if (current.isValid()) showdirectory(folders_->filePath(folderscolumn_->mapToSource(current)));
  });
  connect(filelist_, &QAbstractItemView::clicked, this, &filewindow::pickfile);
  connect(namebox_, &QLineEdit::returnPressed, this, &filewindow::takename);
  connect(actionbutton_, &QPushButton::clicked, this, &filewindow::takename);
  connect(cancelbutton_, &QPushButton::clicked, this, &QWidget::hide);
}

QStringList filewindow::pattern() const { return patternsof(filter_->patterns()); }

void filewindow::showdirectory(const QString& path) {
  directory_ = path;
  filerows_->setfolder(filter_->mapFromSource(files_->setRootPath(path)));
}

void filewindow::pickfile(const QModelIndex& index) {
  if (index.isValid()) namebox_->setText(files_->fileName(filter_->mapToSource(filerows_->mapToSource(index))));
}

std::filesystem::path filewindow::pathof(const QString& name) const {
  const QString full = name.contains('/') ? name : QDir(directory_).filePath(name);
  return std::filesystem::path(QFile::encodeName(full).toStdString());
}

void filewindow::takename() {
  const namecheck check = checkname(namebox_->text().toStdString());
  if (const auto* filter = std::get_if<setfilter>(&check)) {
    filter_->setpatterns(QString::fromStdString(filter->pattern));
    return;
  }
  if (std::holds_alternative<invalidname>(check)) {
    out_.shownote(invalidnamenote);
    return;
  }
  const QString name = QString::fromStdString(std::get<usename>(check).name);
  namebox_->setText(name);
  if (act(pathof(name))) hide();
}

}  // namespace cashvale::ui
