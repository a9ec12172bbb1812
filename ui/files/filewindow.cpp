// The shared body of the save and load windows: picking a folder and a file, and checking the typed name.
#include "ui/files/filewindow.h"

#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QTreeView>

#include "savegame/checkname.h"
#include "savegame/nametext.h"
#include "ui/desktop/freshkeys.h"
#include "ui/desktop/screenfit.h"
#include "ui/files/folderfiles.h"
#include "ui/files/foldertree.h"
#include "ui/files/foldertreeview.h"
#include "ui/shared/twips.h"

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
  setWindowTitle(tr(layout.title));
  answerfreshkeysonly(this);
  resize(layout.window.pixelsize());
  move(layout.window.pixelcorner());
  keeponscreen(this);
  QPalette background = palette();
  background.setColor(QPalette::Window, darkgreen);
  background.setColor(QPalette::WindowText, Qt::white);
  setPalette(background);
  setAutoFillBackground(true);

  const auto placed = [](QWidget* widget, const twipsplace& place) { widget->setGeometry(place.pixels()); };

  namebox_ = new QLineEdit(QStringLiteral("*.sve"), this);
  namebox_->setObjectName(layout.nameboxname);
  placed(namebox_, layout.namebox);

  // The folder tree from the root down, opened as far as the folder shown.
  folders_ = new foldertree(this);
  dirlist_ = new foldertreeview(this);
  dirlist_->setObjectName("Dir1");
  folderscolumn_ = new folderscolumn(this);
  folderscolumn_->setSourceModel(folders_);
  dirlist_->setModel(folderscolumn_);
  dirlist_->setHeaderHidden(true);
  dirlist_->setIndentation(10);
  dirlist_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  placed(dirlist_, layout.dirlist);

  // The matching files of that folder only, hidden ones too: an empty
  // name box saves as ".sve", which must be listed.
  files_ = new folderfiles(this);
  files_->setpatterns(startpattern);
  filelist_ = new QListView(this);
  filelist_->setObjectName("File1");
  filelist_->setUniformItemSizes(true);  // a long list is laid out without measuring every row
  filelist_->setModel(files_);
  filelist_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  placed(filelist_, layout.filelist);

  actionbutton_ = new QPushButton(tr(layout.actiontext), this);
  actionbutton_->setObjectName("actionbutton");
  placed(actionbutton_, layout.actionbutton);
  cancelbutton_ = new QPushButton(tr("Cancel"), this);
  cancelbutton_->setObjectName("cancelbutton");
  placed(cancelbutton_, layout.cancelbutton);

  // The current folder by its bytes; one removed from the disk gives none.
  std::error_code noerror;
  const std::filesystem::path start = std::filesystem::current_path(noerror);
  start_ = folders_->folderat(start);
  const QModelIndex startindex = folderscolumn_->mapFromSource(start_);
  for (QModelIndex open = startindex; open.isValid(); open = open.parent()) dirlist_->expand(open);
  dirlist_->setCurrentIndex(startindex);
  showdirectory(start);
  // The tree fills in as its open folders are read, and each moves the start
  // folder down: keep it in view until the player picks a folder or scrolls.
  // Folders made later, by the player or anyone, only add rows: scrolling to
  // each would move the view under the player, and reach a screen reader as
  // an event for every folder a busy system makes.
  const auto later = [this] {
    if (startfilling()) QTimer::singleShot(0, dirlist_, [this] { keepstartinview(); });
  };
  connect(folders_, &QAbstractItemModel::rowsInserted, this, later);
  connect(folders_, &QAbstractItemModel::layoutChanged, this, later);
  connect(dirlist_->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { keepstartinview_ = false; });

  connect(dirlist_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    keepstartinview_ = false;
    if (current.isValid()) showdirectory(folders_->folderpath(folderscolumn_->mapToSource(current)));
  });
  connect(filelist_, &QAbstractItemView::clicked, this, &filewindow::pickfile);
  connect(namebox_, &QLineEdit::returnPressed, this, &filewindow::takename);
  connect(actionbutton_, &QPushButton::clicked, this, &filewindow::takename);
  connect(cancelbutton_, &QPushButton::clicked, this, &QWidget::hide);
  // Escape does what Cancel does.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::hide);
}

QStringList filewindow::pattern() const { return patternsof(files_->patterns()); }

bool filewindow::startfilling() const {
  for (QModelIndex folder = start_; folder.isValid(); folder = folder.parent())
    if (!folders_->isread(folder)) return true;
  return false;
}

void filewindow::keepstartinview() {
  // A hidden window does not scroll: every move would reach a screen reader
  // as an event from a window nobody sees, and a busy folder makes many.
  if (keepstartinview_ && isVisible())
    dirlist_->scrollTo(folderscolumn_->mapFromSource(start_), QAbstractItemView::PositionAtCenter);
}

void filewindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  keepstartinview();
  if (shownbefore_) files_->reopen();
  shownbefore_ = true;
  namebox_->setFocus(Qt::OtherFocusReason);
  namebox_->selectAll();
}

QString filewindow::directory() const { return QString::fromStdString(shownname(directory_.native())); }

void filewindow::showdirectory(const std::filesystem::path& folder) {
  directory_ = folder;
  files_->setfolder(folder);
}

void filewindow::pickfile(const QModelIndex& index) {
  if (index.isValid()) putname(files_->filename(index));
}

void filewindow::putname(const std::string& name) {
  putname_ = name;
  puttext_ = QString::fromStdString(shownname(name));
  namebox_->setText(puttext_);
}

// A picked name whose bytes are not all UTF-8 shows marked (shownname), and
// while its text stands as it was put there it means exactly the picked
// bytes. Once the player edits it, or types a name, the text means what
// namebytes makes of it: a marked letter or hex pair is still the one byte it
// shows, so an edit around a mark keeps that byte, and a mark deleted leaves
// its letter as plain UTF-8, naming the file that is listed without the mark.
// A name typed just as the list shows it thus names the listed file.
std::string filewindow::typedname() const {
  const QString text = namebox_->text();
  if (text == puttext_) return putname_;
  return namebytes(text.toStdString());
}

std::filesystem::path filewindow::pathof(const std::string& name) const {
  if (name.find('/') != std::string::npos) return name;
  return directory_ / name;
}

void filewindow::takename() {
  const namecheck check = checkname(typedname());
  if (const auto* filter = std::get_if<setfilter>(&check)) {
    files_->setpatterns(QString::fromStdString(shownname(filter->pattern)));
    return;
  }
  if (std::holds_alternative<invalidname>(check)) {
    out_.shownote({messageid::invalidname, {}});
    return;
  }
  const std::string name = std::get<usename>(check).name;
  putname(name);
  if (act(pathof(name))) hide();
}

}  // namespace cashvale::ui
