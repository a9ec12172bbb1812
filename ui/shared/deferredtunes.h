// The tune player, started only once the first window has been drawn, and at most one at a time.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "market/tunes.h"

class QWidget;

namespace cashvale::ui {

// Loading the sound module and the SoundFont competes with the first frame for
// the machine, even on a thread of its own; so the player is made only once the
// first window has been painted. Requests made before that are kept, and the
// last one is played.
//
// Sound turned off and on faster than a player loads never makes a second one: a
// player let go while it loads is hushed and kept until it is done, then dropped,
// or taken back if sound is on again by then. So at most one player is loading or
// playing, and the last choice holds.
class deferredtunes : public QObject, public cashvale::tunes {
  Q_OBJECT
 public:
  using makeplayer = std::function<std::unique_ptr<cashvale::loadingtunes>()>;
  static constexpr int startdelay = 250;   // milliseconds after the first paint
  static constexpr int leavingcheck = 20;  // milliseconds between looks at a player let go while it loads

  explicit deferredtunes(makeplayer make, QObject* parent = nullptr);
  ~deferredtunes() override;

  // Starts the player after this window's first paint.
  void startafterfirstpaint(QWidget* window);

  void playmain() override;
  void playvictory() override;

  // Sound off silences both tunes at once: the player is let go, which stops
  // what it plays, and none is made until sound is on again. Off before the
  // start, the sound module is not even loaded. On again after a player that
  // could not be made or came out silent tries a new one.
  void setsound(bool on);
  bool soundon() const { return soundon_; }

  // The player that plays, once it has been made and while sound is on; it may
  // be missing, and then the game is silent until sound is turned on again.
  cashvale::loadingtunes* player() const { return leaving_ ? nullptr : player_.get(); }
  bool started() const { return started_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void start();
  void makenew();
  void dropifloaded();

  makeplayer make_;
  std::unique_ptr<cashvale::loadingtunes> player_;  // the one player, loading, playing or leaving
  bool leaving_ = false;                            // let go while it loads: hushed, dropped once loaded
  QTimer leavingwatch_;
  bool started_ = false;
  bool soundon_ = true;
  enum class pending { none, main, victory } pending_ = pending::none;
  QObject* watched_ = nullptr;
};

}  // namespace cashvale::ui
