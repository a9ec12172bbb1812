// The credits roll window: the credit lines fall down a black screen and end on a thank-you line.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>

#include "market/notices.h"
#include "ui/creditsroll.h"

class QLabel;

namespace cashvale::ui {

// The home platform's timers ticked about every 15.6 ms, whatever the 1 ms that
// Timer1 asked for; ticking at that pace keeps the roll to about 18 seconds.
constexpr int creditstickmilliseconds = 16;

class credits : public QWidget {
  Q_OBJECT

 public:
  // Timer1 runs from here on; every tick asks out for the victory tune, so out
  // must outlive the window.
  explicit credits(notices& out, QWidget* parent = nullptr);

  const creditsroll& roll() const { return state; }
  QLabel* label1(int index) const { return Label1[index]; }
  QLabel* label2() const { return Label2; }
  const QTimer& timer1() const { return Timer1; }

  // Timer1's tick; public so the roll can be driven without waiting.
  void tick();

 protected:
  // A closed roll stays closed: its timer stops with it.
  void closeEvent(QCloseEvent* event) override;

 private:
  void showroll();

  notices& out;
  creditsroll state;
  std::array<QLabel*, 6> Label1{};
  QLabel* Label2 = nullptr;
  QTimer Timer1;
};

// Opens the roll maximised as a window of its own, freed when the player closes it.
// It has no parent, so it outlives the main window that closes behind it, and
// closing it ends the program when it is the last window open.
credits* showcredits(notices& out);

}  // namespace cashvale::ui
