// The "High Scores" window: the ten best games, the newest highlighted.
#pragma once

#include <QDialog>
#include <filesystem>

#include "savegame/highscores.h"
#include "ui/shared/scorekeeping.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace cashvale::ui {

// Not modal; a dialog, so that a screen reader announces it as a window with its title. It reads the folder's table
// each time it is shown, so a game that another copy of the program entered meanwhile is there too. Escape or Close
// hides it.
class highscoreswindow : public QDialog {
  Q_OBJECT
 public:
  explicit highscoreswindow(std::filesystem::path folder, QWidget* parent = nullptr);

  // Reads the table again and shows it, brought to the front.
  void showtable();
  // Reads the table again.
  void refresh();
  // The game that ended last in this program, if one has: its row is the one
  // highlighted, and a line says when it did not rank or could not be kept.
  void setlastgame(std::optional<enteredgame> last) { last_ = std::move(last); }

  QTableWidget* table() const { return table_; }
  QLabel* damagenote() const { return damaged_; }
  // The line about the game that ended last, when it is not in the table.
  QLabel* lastgamenote() const { return lastgamenote_; }
  // The row of the newest entry; -1 while the table is empty.
  int newestrow() const { return newest_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void fill(const std::vector<scoreentry>& entries);
  void fittocontents();
  void sayaboutlastgame();

  std::filesystem::path folder_;
  QLabel* title_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* empty_ = nullptr;
  QLabel* damaged_ = nullptr;
  QLabel* lastgamenote_ = nullptr;
  std::optional<enteredgame> last_;
  QPushButton* close_ = nullptr;
  int newest_ = -1;
};

}  // namespace cashvale::ui
