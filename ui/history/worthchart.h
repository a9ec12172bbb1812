// The line chart of the player's worth over the days of a game.
#pragma once

#include <QString>

#include "market/worthhistory.h"
#include "ui/history/linechart.h"

namespace cashvale::ui {

// The history in words for a screen reader: every day of a short history, the first
// three of a longer one, the latest, and each objective reached.
QString worthdescription(const worthhistory& history);

// The worth on each kept day, with a mark on each objective reached.
class worthchart : public linechart {
  Q_OBJECT
 public:
  explicit worthchart(QWidget* parent = nullptr);

  void showhistory(const worthhistory& history);
};

// The flag over the day an objective was reached.
QString objectiveflag(int level);

}  // namespace cashvale::ui
