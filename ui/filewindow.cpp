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
#include <QTimer>
#include <QTreeView>

#include "savegame/checkname.h"
#include "ui/twips.h"

namespace cashvale::ui {
namespace {

const QColor darkgreen(0, 128, 0);
const QStringList startpattern{QStringLiteral("*.sve")};

// The file list takes several patterns separated by ";", like "*.sve;*.bak".
QStringList patternsof(const QString& text) {
  QStringList patterns;
  for (const QString& part : text.split(';', Qt::SkipEmptyParts))
    if (!part.trimmed().isEmpty()) patterns << part.trimmed();
  return patterns;
}

}  // namespace

filewindow::filewindow(const filewindowlayout& layout, cashvale::messages& out, Qt::WindowFlags flags,
                       QWidget* parent)
    : QWidget(parent, flags), out(out) {
  setWindowTitle(layout.title);
  const QRect place = twipsrect(layout.window.x(), layout.window.y(), layout.window.width(), layout.window.height());
  resize(place.size());
  move(place.topLeft());
  QPalette background = palette();
  background.setColor(QPalette::Window, darkgreen);
  setPalette(background);
  setAutoFillBackground(true);

  const auto placed = [](QWidget* widget, const QRect& r) {
    widget->setGeometry(twipsrect(r.x(), r.y(), r.width(), r.height()));
  };

  namebox_ = new QLineEdit(QStringLiteral("*.sve"), this);
  namebox_->setObjectName(layout.nameboxname);
  placed(namebox_, layout.namebox);

  // Dir1: the folder tree from the root down, opened as far as the folder shown.
  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  folders_->setRootPath(QDir::rootPath());
  dirlist_ = new QTreeView(this);
  dirlist_->setObjectName("Dir1");
  dirlist_->setModel(folders_);
  dirlist_->setHeaderHidden(true);
  for (int column = 1; column < folders_->columnCount(); ++column) dirlist_->hideColumn(column);
  dirlist_->setIndentation(10);
  dirlist_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  placed(dirlist_, layout.dirlist);

  // File1: the matching files of that folder only.
  files_ = new QFileSystemModel(this);
  // Hidden files too: an empty name box saves as ".sve", which must be listed.
  files_->setFilter(QDir::Files | QDir::Hidden);
  files_->setNameFilterDisables(false);
  files_->setNameFilters(startpattern);
  filelist_ = new QListView(this);
  filelist_->setObjectName("File1");
  filelist_->setModel(files_);
  filelist_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  placed(filelist_, layout.filelist);

  actionbutton_ = new QPushButton(layout.actiontext, this);
  actionbutton_->setObjectName("actionbutton");
  placed(actionbutton_, layout.actionbutton);
  cancelbutton_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancelbutton_->setObjectName("cancelbutton");
  placed(cancelbutton_, layout.cancelbutton);

  const QString start = QDir::currentPath();
  for (QModelIndex open = folders_->index(start); open.isValid(); open = open.parent()) dirlist_->expand(open);
  dirlist_->setCurrentIndex(folders_->index(start));
  showdirectory(start);
  // The tree fills in a thread, in batches of folders that are sorted
  // afterwards, and each moves the start folder down: keep it in view until
  // the player picks a folder or scrolls.
  const auto keepinview = [this, start] {
    QTimer::singleShot(0, dirlist_, [this, start] {
      if (keepstartinview_) dirlist_->scrollTo(folders_->index(start), QAbstractItemView::PositionAtCenter);
    });
  };
  connect(folders_, &QAbstractItemModel::rowsInserted, this, keepinview);
  connect(folders_, &QAbstractItemModel::layoutChanged, this, keepinview);
  connect(dirlist_->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
          [this] { keepstartinview_ = false; });

  connect(dirlist_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            keepstartinview_ = false;
            if (current.isValid()) showdirectory(folders_->filePath(current));
          });
  connect(filelist_, &QAbstractItemView::clicked, this, &filewindow::pickfile);
  connect(namebox_, &QLineEdit::returnPressed, this, &filewindow::takename);
  connect(actionbutton_, &QPushButton::clicked, this, &filewindow::takename);
  connect(cancelbutton_, &QPushButton::clicked, this, &QWidget::hide);
}

QStringList filewindow::pattern() const { return files_->nameFilters(); }

void filewindow::showdirectory(const QString& path) {
  directory_ = path;
  filelist_->setRootIndex(files_->setRootPath(path));
}

void filewindow::pickfile(const QModelIndex& index) {
  if (index.isValid()) namebox_->setText(files_->fileName(index));
}

std::filesystem::path filewindow::pathof(const QString& name) const {
  const QString full = name.contains('/') ? name : QDir(directory_).filePath(name);
  return std::filesystem::path(QFile::encodeName(full).toStdString());
}

void filewindow::takename() {
  const namecheck check = checkname(namebox_->text().toStdString());
  if (const auto* filter = std::get_if<setfilter>(&check)) {
    files_->setNameFilters(patternsof(QString::fromStdString(filter->pattern)));
    return;
  }
  if (std::holds_alternative<invalidname>(check)) {
    out.shownote(invalidnamenote);
    return;
  }
  const QString name = QString::fromStdString(std::get<usename>(check).name);
  namebox_->setText(name);
  if (act(pathof(name))) hide();
}

}  // namespace cashvale::ui
