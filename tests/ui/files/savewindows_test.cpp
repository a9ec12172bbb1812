// The save and load windows with their real widgets: layout, names, filters and picking a file elsewhere.
#include <QAbstractProxyModel>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "devkit/tempfolder.h"
#include "market/newgame.h"
#include "savegame/nametext.h"
#include "savegame/readgame.h"
#include "savegame/writegame.h"
#include "support/freshgame.h"
#include "support/loggingmessagesandtunes.h"
#include "support/scriptedrandom.h"
#include "ui/files/folderfiles.h"
#include "ui/files/foldertree.h"
#include "ui/files/loadwindow.h"
#include "ui/files/savewindow.h"
#include "ui/shared/gamesession.h"

// Readable values in failure messages.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
void PrintTo(const QStringList& list, std::ostream* os) { *os << '{' << list.join(", ").toStdString() << '}'; }

namespace cashvale::ui {
namespace {

using cashvale::testkit::loggingmessagesandtunes;
using cashvale::testkit::tempfolder;
namespace fs = std::filesystem;

QString qpath(const fs::path& path) { return QString::fromStdString(path.string()); }

// The parts of either window, found the way a test of the real widgets must.
struct parts {
  explicit parts(QWidget* window)
      : namebox(window->findChild<QLineEdit*>()),
        dirlist(window->findChild<QTreeView*>("Dir1")),
        filelist(window->findChild<QListView*>("File1")),
        action(window->findChild<QPushButton*>("actionbutton")),
        cancel(window->findChild<QPushButton*>("cancelbutton")) {}

  // The folder tree shows its model's names through a one-column view of it.
  const QAbstractProxyModel* treeview() const { return qobject_cast<const QAbstractProxyModel*>(dirlist->model()); }
  cashvale::ui::foldertree* folders() const {
    return qobject_cast<cashvale::ui::foldertree*>(treeview()->sourceModel());
  }

  // The names the file list shows, sorted.
  QStringList shownfiles() const {
    QStringList names;
    const QModelIndex root = filelist->rootIndex();
    for (int row = 0; row < filelist->model()->rowCount(root); ++row)
      names << filelist->model()->index(row, 0, root).data().toString();
    names.sort();
    return names;
  }

  bool waitforfiles(const QStringList& expected) const {
    return QTest::qWaitFor([&] { return shownfiles() == expected; }, 10000);
  }

  void type(const QString& text) const {
    namebox->clear();
    QTest::keyClicks(namebox, text);
  }

  void click(QAbstractItemView* view, const QModelIndex& index) const {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
  }

  QLineEdit* namebox;
  QTreeView* dirlist;
  QListView* filelist;
  QPushButton* action;
  QPushButton* cancel;
};

class FileWindows : public testing::Test {
 protected:
  void SetUp() override {
    previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(qpath(folder.path())));
    cashvale::testkit::startfreshgame(state, out);
  }
  void TearDown() override { QDir::setCurrent(previous); }

  void show(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // A saved game with the given cash, written beside the test.
  void savegamewith(double cash, const fs::path& name) {
    gamestate other;
    loggingmessagesandtunes quiet;
    newgame(other, quiet, quiet);
    other.cash = cash;
    other.level = 2;
    ASSERT_TRUE(writegame(other, name, quiet));
  }

  QString previous;
  tempfolder folder;
  loggingmessagesandtunes out;
  cashvale::testkit::scriptedrandom random;
  cashvale::ui::gamesession game{out, out, random};
  gamestate& state = game.state();
};

// Each widget stands where the window's table puts it.
void expectplaces(QWidget& window, const cashvale::ui::filewindowlayout& layout) {
  struct placed {
    const char* objectname;
    const cashvale::ui::twipsplace& place;
  };
  for (const placed& each :
       {placed{layout.nameboxname, layout.namebox}, placed{"Dir1", layout.dirlist}, placed{"File1", layout.filelist},
        placed{"actionbutton", layout.actionbutton}, placed{"cancelbutton", layout.cancelbutton}}) {
    const auto* widget = window.findChild<QWidget*>(each.objectname);
    ASSERT_NE(widget, nullptr) << each.objectname;
    EXPECT_EQ(widget->geometry(), each.place.pixels()) << each.objectname;
  }
}

TEST_F(FileWindows, SaveWindowIsAFixedToolWindowLaidOutInTwips) {
  savewindow save(state, out);
  EXPECT_EQ(save.windowTitle(), "Save");
  EXPECT_TRUE(save.isWindow());
  EXPECT_EQ(save.windowType(), Qt::Tool);
  EXPECT_FALSE(save.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(save.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(save.minimumSize(), QSize(308, 270));
  EXPECT_EQ(save.maximumSize(), QSize(308, 270));
  EXPECT_EQ(save.pos(), QPoint(96, 50));
  EXPECT_EQ(save.palette().color(QPalette::Window), QColor(0, 128, 0));
  EXPECT_EQ(save.minimumSize(), cashvale::ui::savelayout.window.pixelsize());
  expectplaces(save, cashvale::ui::savelayout);
  const parts p(&save);
  EXPECT_EQ(p.namebox->text(), "*.sve");
  EXPECT_EQ(p.action->text(), "Save");
  EXPECT_EQ(p.cancel->text(), "Cancel");
  EXPECT_EQ(p.namebox->font(), QApplication::font()) << "the toolkit's default font";
  EXPECT_EQ(p.action->font(), QApplication::font());
}

TEST_F(FileWindows, LoadWindowIsASizableWindowLaidOutInTwips) {
  loadwindow load(game);
  EXPECT_EQ(load.windowTitle(), "Load");
  EXPECT_EQ(load.windowType(), Qt::Window);
  EXPECT_TRUE(load.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(load.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(load.size(), QSize(311, 275));
  EXPECT_NE(load.maximumSize(), load.size()) << "the border is sizable";
  EXPECT_EQ(load.pos(), QPoint(184, 105));
  EXPECT_EQ(load.palette().color(QPalette::Window), QColor(0, 128, 0));
  EXPECT_EQ(load.size(), cashvale::ui::loadlayout.window.pixelsize());
  expectplaces(load, cashvale::ui::loadlayout);
  const parts p(&load);
  EXPECT_EQ(p.namebox->text(), "*.sve");
  EXPECT_EQ(p.action->text(), "Load");
  EXPECT_EQ(p.namebox->font().family(), "MS Sans Serif");
  EXPECT_DOUBLE_EQ(p.namebox->font().pointSizeF(), 9.75);
  EXPECT_FALSE(p.namebox->font().bold());
  EXPECT_EQ(p.namebox->palette().color(QPalette::Base), QColor(Qt::white));
  for (const QPushButton* button : {p.action, p.cancel}) {
    EXPECT_EQ(button->font().family(), "MS Sans Serif");
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 9.75);
    EXPECT_TRUE(button->font().bold());
  }
}

TEST_F(FileWindows, BothStartInTheCurrentFolderShowingSavedGamesOnly) {
  savegamewith(1, folder / "one.sve");
  cashvale::testkit::writecontent(folder / "notes.txt", {'x'});
  savewindow save(state, out);
  loadwindow load(game);
  for (QWidget* window : {static_cast<QWidget*>(&save), static_cast<QWidget*>(&load)}) {
    show(*window);
    const parts p(window);
    EXPECT_TRUE(p.waitforfiles({"one.sve"})) << p.shownfiles().join(",").toStdString();
    EXPECT_EQ(p.folders()->filePath(p.treeview()->mapToSource(p.dirlist->currentIndex())), qpath(folder.path()));
  }
  EXPECT_EQ(save.directory(), qpath(folder.path()));
  EXPECT_EQ(load.pattern(), QStringList{"*.sve"});
}

TEST_F(FileWindows, BareNameIsSavedWithTheExtensionInTheShownFolder) {
  state.cash = 2500;
  savewindow save(state, out);
  show(save);
  const parts p(&save);
  p.type("mygame");
  QTest::keyClick(p.namebox, Qt::Key_Return);
  EXPECT_TRUE(out.notes.empty());
  EXPECT_EQ(p.namebox->text(), "mygame.sve");
  EXPECT_TRUE(save.isHidden());
  gamestate loaded;
  ASSERT_TRUE(readgame(loaded, folder / "mygame.sve", out));
  EXPECT_EQ(loaded.cash, 2500);
  EXPECT_TRUE(p.waitforfiles({"mygame.sve"})) << "the file list follows the folder";
}

TEST_F(FileWindows, EmptyNameBoxSavesAsTheExtensionAloneAndListsIt) {
  savewindow save(state, out);
  show(save);
  const parts p(&save);
  p.namebox->clear();
  QTest::mouseClick(p.action, Qt::LeftButton);
  EXPECT_TRUE(out.notes.empty());
  EXPECT_EQ(p.namebox->text(), ".sve");
  EXPECT_TRUE(fs::exists(folder / ".sve"));
  EXPECT_TRUE(p.waitforfiles({".sve"})) << p.shownfiles().join(",").toStdString();
}

TEST_F(FileWindows, NameWithItsOwnFolderIsUsedAsTyped) {
  fs::create_directory(folder / "elsewhere");
  savewindow save(state, out);
  show(save);
  const parts p(&save);
  p.type(qpath(folder / "elsewhere" / "game"));
  QTest::mouseClick(p.action, Qt::LeftButton);
  EXPECT_TRUE(out.notes.empty());
  EXPECT_TRUE(fs::exists(folder / "elsewhere" / "game.sve"));
  EXPECT_EQ(folder.names(), std::vector<std::string>{"elsewhere"});
}

TEST_F(FileWindows, StarSetsTheFilterAndSavesNothing) {
  savegamewith(1, folder / "one.sve");
  cashvale::testkit::writecontent(folder / "notes.txt", {'x'});
  savewindow save(state, out);
  show(save);
  const parts p(&save);
  ASSERT_TRUE(p.waitforfiles({"one.sve"}));
  p.type("*.*");
  QTest::mouseClick(p.action, Qt::LeftButton);
  EXPECT_TRUE(p.waitforfiles({"notes.txt", "one.sve"})) << p.shownfiles().join(",").toStdString();
  EXPECT_EQ(p.namebox->text(), "*.*");
  EXPECT_TRUE(save.isVisible());
  p.type("*.sve");
  QTest::keyClick(p.namebox, Qt::Key_Return);
  EXPECT_TRUE(p.waitforfiles({"one.sve"}));
  EXPECT_TRUE(save.isVisible());
  EXPECT_EQ(folder.names().size(), 2u) << "nothing was saved";
  EXPECT_TRUE(out.notes.empty());
}

// The file list against a real folder: which of its files each pattern shows.
struct filtercase {
  const char* patterns;
  QStringList shown;
};

class FileFilter : public FileWindows, public testing::WithParamInterface<filtercase> {};

TEST_P(FileFilter, ShowsTheMatchingFiles) {
  for (const char* name : {"one.sve", "TWO.SVE", "notes.txt", "README", ".sve", ".hidden", "a.tar.gz"})
    cashvale::testkit::writecontent(folder / name, {'x'});
  fs::create_directory(folder / "sub.sve");
  savewindow save(state, out);
  show(save);
  const parts p(&save);
  ASSERT_TRUE(p.waitforfiles({".sve", "TWO.SVE", "one.sve"})) << p.shownfiles().join(",").toStdString();
  p.type(GetParam().patterns);
  QTest::keyClick(p.namebox, Qt::Key_Return);
  EXPECT_TRUE(p.waitforfiles(GetParam().shown)) << p.shownfiles().join(",").toStdString();
  EXPECT_TRUE(save.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FileFilter,
    testing::Values(filtercase{"*.*", {".hidden", ".sve", "README", "TWO.SVE", "a.tar.gz", "notes.txt", "one.sve"}},
                    filtercase{"*.", {"README"}}, filtercase{"*.SVE", {".sve", "TWO.SVE", "one.sve"}},
                    filtercase{"*.txt;*.gz", {"a.tar.gz", "notes.txt"}},
                    filtercase{"*.sve; *.TXT", {".sve", "TWO.SVE", "notes.txt", "one.sve"}},
                    filtercase{"*o*", {"TWO.SVE", "notes.txt", "one.sve"}}, filtercase{"*.bak", {}}));

TEST_F(FileWindows, APickedFileUnderAFilterGoesIntoTheNameBox) {
  for (const char* name : {"a.txt", "b.sve", "c.txt"}) cashvale::testkit::writecontent(folder / name, {'x'});
  loadwindow load(game);
  show(load);
  const parts p(&load);
  p.type("*.txt");
  QTest::keyClick(p.namebox, Qt::Key_Return);
  ASSERT_TRUE(p.waitforfiles({"a.txt", "c.txt"}));
  const QModelIndex root = p.filelist->rootIndex();
  for (int row = 0; row < p.filelist->model()->rowCount(root); ++row) {
    const QModelIndex index = p.filelist->model()->index(row, 0, root);
    p.click(p.filelist, index);
    EXPECT_EQ(p.namebox->text(), index.data().toString());
  }
}

TEST_F(FileWindows, TwoDotsAreAnInvalidName) {
  savewindow save(state, out);
  show(save);
  const parts p(&save);
  p.type("my.old.game");
  QTest::mouseClick(p.action, Qt::LeftButton);
  EXPECT_EQ(out.notes, std::vector<std::string>{"Invalid File Name"});
  EXPECT_EQ(p.namebox->text(), "my.old.game");
  EXPECT_TRUE(save.isVisible());
  EXPECT_TRUE(folder.names().empty());
}

TEST_F(FileWindows, PickingAFileInAnotherFolderThenLoadLoadsIt) {
  fs::create_directory(folder / "other");
  savegamewith(500, folder / "other" / "away.sve");
  savegamewith(7, folder / "here.sve");
  loadwindow load(game);
  QSignalSpy loaded(&load, &loadwindow::gameloaded);
  show(load);
  const parts p(&load);
  ASSERT_TRUE(p.waitforfiles({"here.sve"}));

  // Looked up afresh each time: the tree's rows move while the folders fill in.
  const auto other = [&] { return p.treeview()->mapFromSource(p.folders()->index(qpath(folder / "other"))); };
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return p.dirlist->viewport()->rect().contains(p.dirlist->visualRect(other())); }, 10000));
  p.click(p.dirlist, other());
  EXPECT_EQ(load.directory(), qpath(folder / "other"));
  ASSERT_TRUE(p.waitforfiles({"away.sve"})) << p.shownfiles().join(",").toStdString();

  p.click(p.filelist, p.filelist->model()->index(0, 0, p.filelist->rootIndex()));
  EXPECT_EQ(p.namebox->text(), "away.sve") << "the bare name, without its folder";
  QTest::mouseClick(p.action, Qt::LeftButton);
  EXPECT_TRUE(out.notes.empty()) << out.notes.front();
  EXPECT_EQ(loaded.count(), 1);
  EXPECT_EQ(state.cash, 500);
  EXPECT_EQ(state.level, 2);
  EXPECT_TRUE(load.isHidden());
}

// The rows a screen reader reaches in a list or tree: the first column's cell names, in order.
QStringList rowsread(QAbstractItemView* view) {
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(view);
  QAccessibleTableInterface* table = reader ? reader->tableInterface() : nullptr;
  if (!table) return {QStringLiteral("no table")};
  QStringList names;
  for (int row = 0; row < table->rowCount(); ++row) {
    QAccessibleInterface* cell = table->cellAt(row, 0);
    names << (cell ? cell->text(QAccessible::Name) : QStringLiteral("no cell"));
  }
  return names;
}

// On screen, in order: what the list view draws from top to bottom.
QStringList rowsshown(QListView* list) {
  QStringList names;
  for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
    names << list->model()->index(row, 0, list->rootIndex()).data().toString();
  return names;
}

TEST_F(FileWindows, ScreenReaderReachesEveryListedFileInOrderAndTheOpenFolder) {
  fs::create_directory(folder / "inner");
  for (const char* name : {"b.sve", "a.sve", "c.sve"}) savegamewith(1, folder / name);
  cashvale::testkit::writecontent(folder / "notes.txt", {'x'});
  loadwindow load(game);
  show(load);
  const parts p(&load);
  ASSERT_TRUE(p.waitforfiles({"a.sve", "b.sve", "c.sve"}));
  // The list sorts its files by name once the folder is read; the reader follows.
  const QStringList sorted{"a.sve", "b.sve", "c.sve"};
  ASSERT_TRUE(QTest::qWaitFor([&] { return rowsshown(p.filelist) == sorted; }, 10000))
      << rowsshown(p.filelist).join(",").toStdString();
  EXPECT_EQ(rowsread(p.filelist), rowsshown(p.filelist));
  // The tree reads its open folders down to the one shown, with the inner folder below it.
  const QString shown = QDir(qpath(folder.path())).dirName();
  // Other programs make and remove folders beside the shown one meanwhile, and the tree
  // reads those again, so the order is waited for rather than read at one moment.
  const auto innerbelowshown = [&] {
    const QStringList tree = rowsread(p.dirlist);
    return tree.indexOf(shown) >= 0 && tree.indexOf(shown) < tree.indexOf("inner");
  };
  EXPECT_TRUE(QTest::qWaitFor(innerbelowshown, 10000)) << rowsread(p.dirlist).join(",").toStdString();
}

// Saves cut short leave hidden temporary files; a window opening on the folder
// removes those of the game's own, and leaves what only looks like one.
TEST_F(FileWindows, OpeningOnAFolderRemovesTheLeftOversOfSavesCutShort) {
  fs::create_directory(folder / "other");
  for (const fs::path& where : {folder.path(), folder / "other"}) {
    savegamewith(1, where / "game.sve");
    cashvale::testkit::writecontent(where / ".game.sve.cashvale.tmp", {'t'});
    cashvale::testkit::writecontent(where / ".kept.sve.cashvale.tmp", {'k'});
    fs::create_hard_link(where / ".kept.sve.cashvale.tmp", where / "kept");
  }
  loadwindow load(game);
  show(load);
  const parts p(&load);
  ASSERT_TRUE(p.waitforfiles({"game.sve"}));
  EXPECT_FALSE(fs::exists(folder / ".game.sve.cashvale.tmp"));
  EXPECT_TRUE(fs::exists(folder / ".kept.sve.cashvale.tmp")) << "it has another name";
  EXPECT_TRUE(fs::exists(folder / "other" / ".game.sve.cashvale.tmp")) << "a folder not opened is left alone";

  // Another folder picked, and the first one again after a new left-over.
  load.hide();
  cashvale::testkit::writecontent(folder / ".game.sve.cashvale.tmp", {'t'});
  show(load);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !fs::exists(folder / ".game.sve.cashvale.tmp"); }, 10000))
      << "shown again, the window opens on its folder again";
  const auto other = [&] { return p.treeview()->mapFromSource(p.folders()->index(qpath(folder / "other"))); };
  p.dirlist->setCurrentIndex(other());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !fs::exists(folder / "other" / ".game.sve.cashvale.tmp"); }, 10000));
  EXPECT_TRUE(fs::exists(folder / "other" / ".kept.sve.cashvale.tmp"));
}

// Folders made and removed while the window is open come and go in the tree.
TEST_F(FileWindows, TheTreeFollowsFoldersMadeAndRemoved) {
  fs::create_directory(folder / "inner");
  loadwindow load(game);
  show(load);
  const parts p(&load);
  const auto below = [&] {
    QStringList names;
    const QModelIndex shown = p.dirlist->currentIndex();
    for (int row = 0; row < p.dirlist->model()->rowCount(shown); ++row)
      names << p.dirlist->model()->index(row, 0, shown).data().toString();
    return names;
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return below() == QStringList{"inner"}; }, 10000))
      << below().join(",").toStdString();
  fs::create_directory(folder / "later");
  const QStringList both{"inner", "later"};
  EXPECT_TRUE(QTest::qWaitFor([&] { return below() == both; }, 10000)) << below().join(",").toStdString();
  fs::remove(folder / "inner");
  EXPECT_TRUE(QTest::qWaitFor([&] { return below() == QStringList{"later"}; }, 10000))
      << below().join(",").toStdString();
  EXPECT_EQ(load.directory(), qpath(folder.path())) << "the folder shown stays";
}

// On screen, in order: every row of the tree's open folders from top to bottom.
QStringList rowsshown(QTreeView* tree) {
  QStringList names;
  for (QModelIndex row = tree->model()->index(0, 0); row.isValid(); row = tree->indexBelow(row))
    names << row.data().toString();
  return names;
}

// A screen reader reads the tree row for row as it shows while folders come and go in the
// shown folder: the rows it read before are not read again at their old places.
TEST_F(FileWindows, ScreenReaderReadsTheTreeAsItShowsWhileFoldersComeAndGo) {
  fs::create_directory(folder / "inner");
  loadwindow load(game);
  show(load);
  const parts p(&load);
  const auto below = [&] {
    QStringList names;
    const QModelIndex shown = p.dirlist->currentIndex();
    for (int row = 0; row < p.dirlist->model()->rowCount(shown); ++row)
      names << p.dirlist->model()->index(row, 0, shown).data().toString();
    return names;
  };
  const auto instep = [&] { return rowsread(p.dirlist) == rowsshown(p.dirlist); };
  struct change {
    std::function<void()> make;
    QStringList subfolders;  // of the shown folder, after the change
  };
  const std::vector<change> changes{
      {[] {}, {"inner"}},
      {[&] { fs::create_directory(folder / "first"); }, {"first", "inner"}},
      {[&] { fs::create_directory(folder / "last"); }, {"first", "inner", "last"}},
      {[&] { fs::remove(folder / "first"); }, {"inner", "last"}},
      {[&] { fs::remove(folder / "inner"); }, {"last"}},
  };
  for (const change& step : changes) {
    SCOPED_TRACE(step.subfolders.join(",").toStdString());
    step.make();
    ASSERT_TRUE(QTest::qWaitFor([&] { return below() == step.subfolders; }, 10000)) << below().join(",").toStdString();
    EXPECT_TRUE(QTest::qWaitFor(instep, 10000)) << "read: " << rowsread(p.dirlist).join(",").toStdString()
                                                << "\nshown: " << rowsshown(p.dirlist).join(",").toStdString();
  }
}

// The tree keeps the start folder in view while the folders down to it are
// first read. Folders made later only add rows, seen or hidden: a busy system
// makes folders all the time, and each scroll would reach a screen reader as
// an event. A window shown again finds the start folder again.
TEST_F(FileWindows, TheTreeScrollsToTheStartFolderOnlyWhileFillingInAndWhenShown) {
  const fs::path start = folder / "deep" / "start";
  fs::create_directories(start);
  ASSERT_TRUE(QDir::setCurrent(qpath(start)));
  loadwindow load(game);
  show(load);
  const parts p(&load);
  const auto startrow = [&] { return p.treeview()->mapFromSource(p.folders()->index(qpath(start))); };
  const auto startinview = [&] {
    return p.dirlist->viewport()->rect().contains(p.dirlist->visualRect(startrow()).center());
  };
  const auto filledin = [&] {
    for (QModelIndex up = p.folders()->index(qpath(start)); up.isValid(); up = up.parent())
      if (!p.folders()->isread(up)) return false;
    return true;
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return filledin() && startinview(); }, 10000));

  QSignalSpy scrolled(p.dirlist->verticalScrollBar(), &QAbstractSlider::valueChanged);
  const QModelIndex deep = p.folders()->index(qpath(folder / "deep"));
  const auto makeabove = [&](int from, int count) {
    for (int n = from; n < from + count; ++n) fs::create_directory(folder / "deep" / ("above" + std::to_string(n)));
    return QTest::qWaitFor([&] { return p.folders()->rowCount(deep) == from + count - 100 + 1; }, 10000);
  };
  ASSERT_TRUE(makeabove(100, 30));
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(scrolled.count(), 0) << "shown";

  load.hide();
  ASSERT_TRUE(makeabove(130, 30));
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(scrolled.count(), 0) << "hidden";

  show(load);
  EXPECT_TRUE(QTest::qWaitFor(startinview, 10000));
}

// The folder the window opened on, removed from the disk while the window is
// open, goes from the tree for good: folders made later do not bring it back.
TEST_F(FileWindows, TheStartFolderRemovedStaysGoneAsOtherFoldersAppear) {
  const fs::path start = folder / "gone";
  fs::create_directory(start);
  ASSERT_TRUE(QDir::setCurrent(qpath(start)));
  loadwindow load(game);
  show(load);
  const parts p(&load);
  const QModelIndex top = p.folders()->index(qpath(folder.path()));
  const auto listed = [&] {
    QStringList names;
    for (int row = 0; row < p.folders()->rowCount(top); ++row)
      names << p.folders()->index(row, 0, top).data().toString();
    return names;
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.folders()->isread(top) && listed() == QStringList{"gone"}; }, 10000));
  ASSERT_TRUE(QDir::setCurrent(qpath(folder.path())));
  fs::remove(start);
  ASSERT_TRUE(QTest::qWaitFor([&] { return listed().isEmpty(); }, 10000)) << listed().join(",").toStdString();
  fs::create_directory(folder / "later");
  ASSERT_TRUE(QTest::qWaitFor([&] { return listed().contains("later"); }, 10000));
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(listed(), QStringList{"later"});
}

// A folder of more files than the list keeps: the first names, in order, and the game goes on answering.
TEST_F(FileWindows, AHugeFolderListsItsFirstNamesUpToTheLimit) {
  const std::size_t limit = cashvale::ui::folderfiles::rowlimit;
  for (std::size_t i = 0; i < limit + 50; ++i) {
    const std::string name = QString::asprintf("g%06zu.sve", i).toStdString();
    std::fclose(std::fopen((folder / name).c_str(), "w"));
  }
  loadwindow load(game);
  show(load);
  const parts p(&load);
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.filelist->model()->rowCount(p.filelist->rootIndex()) > 0; }, 20000));
  const QAbstractItemModel* rows = p.filelist->model();
  EXPECT_EQ(rows->rowCount(), int(limit));
  EXPECT_EQ(rows->index(0, 0).data().toString(), "g000000.sve");
  EXPECT_EQ(rows->index(int(limit) - 1, 0).data().toString(), QString::asprintf("g%06zu.sve", limit - 1));
  p.type("g020010");
  QTest::keyClick(p.namebox, Qt::Key_Return);
  EXPECT_FALSE(out.notes.empty()) << "an empty file past the limit is still loaded by name, and refused as too short";
}

// Names in other encodings than UTF-8, each beside a twin that an encoding
// round trip through text would confuse it with.
QString shown(const std::string& bytes) { return QString::fromStdString(cashvale::shownname(bytes)); }

struct encodingcase {
  const char* what;
  std::string picked;  // the file the player picks, by its bytes
  std::string twin;    // the other file in the folder
};

class NameEncodings : public FileWindows, public testing::WithParamInterface<encodingcase> {
 protected:
  // The row of the file list that shows the name, clicked as the player does.
  void pick(const parts& p, const std::string& name) {
    const QAbstractItemModel* rows = p.filelist->model();
    for (int row = 0; row < rows->rowCount(p.filelist->rootIndex()); ++row) {
      const QModelIndex index = rows->index(row, 0, p.filelist->rootIndex());
      if (index.data().toString() == shown(name)) {
        p.click(p.filelist, index);
        return;
      }
    }
    ADD_FAILURE() << "no row shows " << shown(name).toStdString();
  }
};

TEST_P(NameEncodings, ThePickedFileIsTheOneLoadedAndSavedAndTheTwinStaysByteForByte) {
  const encodingcase& c = GetParam();
  savegamewith(1111, folder / c.picked);
  savegamewith(2222, folder / c.twin);
  const std::vector<std::uint8_t> twinbefore = cashvale::testkit::contentof(folder / c.twin);
  const QStringList both = QStringList({shown(c.picked), shown(c.twin)});
  ASSERT_NE(shown(c.picked), shown(c.twin)) << c.what << ": the two look alike";

  loadwindow load(game);
  show(load);
  const parts lp(&load);
  QStringList sorted = both;
  sorted.sort();
  ASSERT_TRUE(lp.waitforfiles(sorted)) << c.what << ": " << lp.shownfiles().join(",").toStdString();
  EXPECT_TRUE(rowsread(lp.filelist).contains(shown(c.picked))) << c.what << ": a screen reader reads it as shown";
  pick(lp, c.picked);
  EXPECT_EQ(lp.namebox->text(), shown(c.picked)) << c.what;
  QTest::mouseClick(lp.action, Qt::LeftButton);
  EXPECT_TRUE(out.notes.empty()) << c.what << ": " << (out.notes.empty() ? "" : out.notes.front());
  EXPECT_EQ(state.cash, 1111) << c.what << ": the picked file is loaded, not its twin";
  EXPECT_TRUE(load.isHidden());

  state.cash = 3333;
  savewindow save(state, out);
  show(save);
  const parts sp(&save);
  ASSERT_TRUE(sp.waitforfiles(sorted)) << c.what;
  pick(sp, c.picked);
  QTest::keyClick(sp.namebox, Qt::Key_Return);
  EXPECT_TRUE(out.notes.empty()) << c.what << ": " << (out.notes.empty() ? "" : out.notes.front());
  EXPECT_TRUE(save.isHidden());
  gamestate saved;
  ASSERT_TRUE(readgame(saved, folder / c.picked, out)) << c.what;
  EXPECT_EQ(saved.cash, 3333) << c.what << ": the picked file is written";
  EXPECT_EQ(cashvale::testkit::contentof(folder / c.twin), twinbefore) << c.what << ": the twin is untouched";
  std::vector<std::string> names = {c.picked, c.twin};
  std::vector<std::string> present = folder.names();
  std::sort(names.begin(), names.end());
  std::sort(present.begin(), present.end());
  EXPECT_EQ(present, names) << c.what << ": no third file";
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameEncodings,
    testing::Values(encodingcase{"invalid UTF-8 beside a real replacement character", "a\xFF.sve", "a\xEF\xBF\xBD.sve"},
                    encodingcase{"a real replacement character beside invalid UTF-8", "a\xEF\xBF\xBD.sve", "a\xFF.sve"},
                    encodingcase{"Latin-1 beside the same letter in UTF-8", "M\xFCller.sve", "M\xC3\xBCller.sve"},
                    encodingcase{"UTF-8 accents beside the same letter in Latin-1", "M\xC3\xBCller.sve",
                                 "M\xFCller.sve"},
                    encodingcase{"a sequence cut short beside the letter it shows", "\xC3.sve", "\xC3\x83.sve"},
                    encodingcase{"a control byte beside its hex digits", "b\x85.sve", "b85.sve"}));

// A picked name the player edits keeps the bytes its marks stand for.
TEST_F(NameEncodings, AnEditedPickedNameKeepsItsMarkedBytes) {
  savegamewith(1111, folder / "M\xFCller.sve");
  savewindow save(state, out);
  show(save);
  const parts p(&save);
  ASSERT_TRUE(p.waitforfiles({shown("M\xFCller.sve")}));
  pick(p, "M\xFCller.sve");
  QTest::keyClick(p.namebox, Qt::Key_End);
  for (int n = 0; n < 4; ++n) QTest::keyClick(p.namebox, Qt::Key_Left);
  QTest::keyClicks(p.namebox, "2");
  QTest::keyClick(p.namebox, Qt::Key_Return);
  EXPECT_TRUE(out.notes.empty());
  EXPECT_EQ(p.namebox->text(), shown("M\xFCller2.sve"));
  EXPECT_TRUE(fs::exists(folder / "M\xFCller2.sve")) << "the Latin-1 byte stays one byte";
  EXPECT_EQ(folder.names().size(), 2u);
}

// Folders whose names are not UTF-8: shown with their marks, gone into, and left again.
TEST_F(FileWindows, FoldersOfAnyBytesAreShownEnteredAndLeft) {
  const std::string odd = "d\xFF", twin = "d\xEF\xBF\xBD";
  const fs::path start = folder / "s\xFC";
  fs::create_directories(start / odd);
  fs::create_directories(start / twin);
  savegamewith(1111, start / odd / "g.sve");
  savegamewith(2222, start / twin / "g.sve");
  savegamewith(3333, start / "here.sve");
  ASSERT_EQ(::chdir(start.c_str()), 0);

  loadwindow load(game);
  show(load);
  const parts p(&load);
  ASSERT_TRUE(p.waitforfiles({"here.sve"})) << "the start folder is listed by its own bytes";
  EXPECT_EQ(load.directory(), shown(start.string()));
  EXPECT_EQ(p.dirlist->currentIndex().data().toString(), shown("s\xFC"));
  const auto below = [&] {
    QStringList names;
    const QModelIndex here = p.treeview()->mapFromSource(p.folders()->folderat(start));
    for (int row = 0; row < p.dirlist->model()->rowCount(here); ++row)
      names << p.dirlist->model()->index(row, 0, here).data().toString();
    names.sort();
    return names;
  };
  QStringList folders = {shown(odd), shown(twin)};
  folders.sort();
  ASSERT_TRUE(QTest::qWaitFor([&] { return below() == folders; }, 10000)) << below().join(",").toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return rowsread(p.dirlist).contains(shown(odd)); }, 10000))
      << rowsread(p.dirlist).join(",").toStdString();

  // Looked up afresh each time: the tree's rows move while the folders fill in.
  const auto row = [&](const fs::path& path) { return p.treeview()->mapFromSource(p.folders()->folderat(path)); };
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return p.dirlist->viewport()->rect().contains(p.dirlist->visualRect(row(start / odd)).center()); }, 10000));
  p.click(p.dirlist, row(start / odd));
  EXPECT_EQ(load.directory(), shown((start / odd).string()));
  ASSERT_TRUE(p.waitforfiles({"g.sve"}));
  p.click(p.filelist, p.filelist->model()->index(0, 0, p.filelist->rootIndex()));
  QTest::mouseClick(p.action, Qt::LeftButton);
  EXPECT_TRUE(out.notes.empty()) << (out.notes.empty() ? "" : out.notes.front());
  EXPECT_EQ(state.cash, 1111) << "the game in the folder picked, not in its twin";

  show(load);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return p.dirlist->viewport()->rect().contains(p.dirlist->visualRect(row(start)).center()); }, 10000));
  p.click(p.dirlist, row(start));
  EXPECT_EQ(load.directory(), shown(start.string())) << "back up";
  EXPECT_TRUE(p.waitforfiles({"here.sve"})) << p.shownfiles().join(",").toStdString();
}

TEST_F(FileWindows, LoadingANameWithoutAFileIsRefused) {
  state.cash = 321;
  loadwindow load(game);
  QSignalSpy loaded(&load, &loadwindow::gameloaded);
  show(load);
  const parts p(&load);
  p.type("nothing");
  QTest::keyClick(p.namebox, Qt::Key_Return);
  ASSERT_EQ(out.notes.size(), 1u);
  EXPECT_EQ(out.notes[0], "Cannot load \"" + (folder / "nothing.sve").string() + "\": there is no such file.");
  EXPECT_EQ(p.namebox->text(), "nothing.sve");
  EXPECT_EQ(loaded.count(), 0);
  EXPECT_EQ(state.cash, 321);
  EXPECT_TRUE(load.isVisible());
  EXPECT_TRUE(folder.names().empty()) << "no file is created";
}

TEST_F(FileWindows, CancelAndTheCloseBoxHideAndKeepTheContents) {
  fs::create_directory(folder / "other");
  savewindow save(state, out);
  loadwindow load(game);
  for (QWidget* window : {static_cast<QWidget*>(&save), static_cast<QWidget*>(&load)}) {
    show(*window);
    const parts p(window);
    p.type("*.txt");
    QTest::keyClick(p.namebox, Qt::Key_Return);
    p.type("half");
    QTest::mouseClick(p.cancel, Qt::LeftButton);
    EXPECT_TRUE(window->isHidden());
    show(*window);
    EXPECT_EQ(p.namebox->text(), "half");
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(window->isHidden());
    show(*window);
    EXPECT_EQ(p.namebox->text(), "half");
    EXPECT_EQ(qobject_cast<filewindow*>(window)->pattern(), QStringList{"*.txt"});
  }
  EXPECT_TRUE(folder.names() == std::vector<std::string>{"other"});
  EXPECT_TRUE(out.notes.empty());
}

}  // namespace
}  // namespace cashvale::ui
