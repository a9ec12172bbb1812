// The "High Scores" window: the ten best games, the newest highlighted.
#pragma once

#include <QDialog>
#include <filesystem>

#include "market/messages.h"
#include "savegame/highscores.h"
#include "savegame/statistics.h"
#include "ui/shared/scorekeeping.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace cashvale::ui {

// Not modal; a dialog, so that a screen reader announces it as a window with its title. It reads the folder's table
// and statistics each time it is shown, so a game that another copy of the program entered meanwhile is there too.
// Escape or Close hides it. Clear High Scores and Clear Statistics each ask first, through questions (over this
// window, where none are given).
class highscoreswindow : public QDialog {
  Q_OBJECT
 public:
  explicit highscoreswindow(std::filesystem::path folder, messages* questions = nullptr, QWidget* parent = nullptr);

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

  // Says how a clear the player asked for went, and shows the folder's files again.
  void showcleared(clearing which, const fileoutcome& result);

  // The statistics' values, each named by its caption for a screen reader, in the order shown.
  const std::vector<QLineEdit*>& statisticvalues() const { return values_; }
  QLabel* statisticsdamagenote() const { return statisticsdamaged_; }
  QPushButton* clearscoresbutton() const { return clearscores_; }
  QPushButton* clearstatisticsbutton() const { return clearstatistics_; }

 signals:
  // The player answered Yes to clearing one of the files.
  void clearasked(cashvale::ui::clearing which);

 private:
  void fill(const std::vector<scoreentry>& entries);
  void fittocontents();
  void sayaboutlastgame();
  void showstatistics(const gamestatistics& statistics);
  void askclear(clearing which);

  std::filesystem::path folder_;
  QLabel* title_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* empty_ = nullptr;
  QLabel* damaged_ = nullptr;
  QLabel* lastgamenote_ = nullptr;
  std::optional<enteredgame> last_;
  QLabel* statisticsdamaged_ = nullptr;
  std::vector<QLineEdit*> values_;
  QString clearednote_;
  messages* questions_ = nullptr;
  QPushButton* clearscores_ = nullptr;
  QPushButton* clearstatistics_ = nullptr;
  QPushButton* close_ = nullptr;
  QWidget* page_ = nullptr;
  QScrollArea* scroller_ = nullptr;
  int newest_ = -1;
};

}  // namespace cashvale::ui
