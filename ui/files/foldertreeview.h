// The folder tree as a screen reader reads it: row for row as the view shows it.
#pragma once

#include <QTreeView>

namespace cashvale::ui {

// Qt's accessible view of a tree keeps the cells it has handed to a screen reader by their
// place among the rows shown, and moves them only when it hears of a change, which is only
// while a reader is active, and then before the tree has laid out its rows again. A tree that
// fills in as its folders are read, with folders coming and going, soon has cells keyed to
// the wrong rows: the reader would read one folder's name for another's. This view has them
// forgotten whenever its rows come, go or move, once its rows are laid out again; the reader
// asks afresh and gets the cells of the rows as they are.
class foldertreeview : public QTreeView {
  Q_OBJECT

 public:
  explicit foldertreeview(QWidget* parent = nullptr);

  void doItemsLayout() override;
  void reset() override;

 protected:
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

 private:
  // Once per turn of the event loop however many rows change in it.
  void rowschanged();
  void forgetcells();

  bool pending_ = false;
};

}  // namespace cashvale::ui
