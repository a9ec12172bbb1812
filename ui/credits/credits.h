// The credits roll window: the credit lines fall down a black screen and end on a thank-you line.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>

#include "market/tunes.h"
#include "ui/credits/creditsroll.h"

class QLabel;

namespace cashvale::ui {

// The home platform's timers ticked about every 15.6 ms, whatever the 1 ms that
// roll asks for; ticking at that pace keeps the roll to about 18 seconds.
constexpr int creditstickmilliseconds = 16;

class creditswindow : public QWidget {
  Q_OBJECT

 public:
  // The roll runs from here on; every tick asks for the victory tune, so music
  // must outlive the window.
  explicit creditswindow(tunes& music, QWidget* parent = nullptr);

  const creditsroll& roll() const { return roll_; }
  QLabel* creditline(int index) const { return creditlines_[index]; }
  QLabel* thankyouline() const { return thankyou_; }
  const QTimer& ticktimer() const { return ticktimer_; }

  // One tick of the roll; public so the roll can be driven without waiting.
  void tick();

 protected:
  // A closed roll stays closed: its timer stops with it.
  void closeEvent(QCloseEvent* event) override;
  // Escape and Enter close the roll, as its close box does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showroll();

  tunes& music_;
  creditsroll roll_;
  std::array<QLabel*, 6> creditlines_{};  // the five credits, then "THE END"
  QLabel* thankyou_ = nullptr;
  QTimer ticktimer_;
};

// Opens the roll maximised as a window of its own, freed when the player closes it.
// It has no parent, so it outlives the main window that closes behind it, and
// closing it ends the program when it is the last window open.
creditswindow* showcredits(tunes& music);

}  // namespace cashvale::ui
