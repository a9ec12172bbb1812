// What the save and load windows share: the name box, the directory and file lists, and two buttons.
#pragma once

#include <QPersistentModelIndex>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <filesystem>
#include <string>

#include "market/messages.h"
#include "ui/shared/twips.h"

class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace cashvale::ui {

class folderfiles;
class foldertree;

// Title, names and places of one of the two windows.
struct filewindowlayout {
  const char* title;
  twipsplace window;
  const char* nameboxname;  // "savefile" or "loadfile"
  twipsplace namebox;
  twipsplace dirlist;
  twipsplace filelist;
  const char* actiontext;  // "Save" or "Load"
  twipsplace actionbutton;
  twipsplace cancelbutton;
};

class folderscolumn;

class filewindow : public QWidget {
  Q_OBJECT

 public:
  // The folder the directory list shows, as it shows it; a bare name is taken in it.
  QString directory() const;
  // The file list's patterns, "*.sve" at first.
  QStringList pattern() const;

 protected:
  filewindow(const filewindowlayout& layout, cashvale::messages& out, Qt::WindowFlags flags, QWidget* parent);

  // Saves or loads the named file; true when that worked. Any note about a
  // failure has been shown by then.
  virtual bool act(const std::filesystem::path& name) = 0;

  QLineEdit* namebox() const { return namebox_; }
  QPushButton* actionbutton() const { return actionbutton_; }
  QPushButton* cancelbutton() const { return cancelbutton_; }

  // Shown again, the window reads its folder afresh. Shown, the name box has the
  // keys with its whole text selected, so a typed name replaces "*.sve".
  void showEvent(QShowEvent* event) override;

 protected:
  cashvale::messages& out_;

 private:
  // The action button and Enter in the name box: check the name, then act.
  void takename();
  void showdirectory(const std::filesystem::path& folder);
  void pickfile(const QModelIndex& index);
  // Puts the name into the name box, shown readably, and keeps its bytes.
  void putname(const std::string& name);
  // The bytes the name box's text stands for.
  std::string typedname() const;
  // A name with a folder of its own is used as typed, a bare one goes to directory().
  std::filesystem::path pathof(const std::string& name) const;
  // Scrolls the tree to the folder the window opened on, until the player picks or scrolls.
  void keepstartinview();
  // The folders down to the one the window opened on are still being read for the first time.
  bool startfilling() const;

  std::filesystem::path directory_;
  // The name last put into the name box, and its text there: while the text
  // is unchanged, it stands for exactly those bytes.
  std::string putname_;
  QString puttext_;
  // The folder the window opened on, as the tree holds it: looked up by its path, it
  // would be made again, inside the tree's own signals, once removed from the disk.
  QPersistentModelIndex start_;
  QLineEdit* namebox_;
  foldertree* folders_;
  folderscolumn* folderscolumn_;  // the tree shows the folders' names alone
  QTreeView* dirlist_;
  folderfiles* files_;  // the shown folder's files as top rows, as screen readers count them
  QListView* filelist_;
  QPushButton* actionbutton_;
  QPushButton* cancelbutton_;
  bool keepstartinview_ = true;
  bool shownbefore_ = false;
};

}  // namespace cashvale::ui
