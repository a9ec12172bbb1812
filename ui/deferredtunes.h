// The tune player, started only once the first window has been drawn.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "market/tunes.h"

class QWidget;

namespace cashvale::ui {

// Loading the sound module and the SoundFont competes with the first frame for
// the machine, even on a thread of its own; so the player is made only once the
// first window has been painted. Requests made before that are kept, and the
// last one is played.
class deferredtunes : public QObject, public cashvale::tunes {
  Q_OBJECT
 public:
  using makeplayer = std::function<std::unique_ptr<cashvale::tunes>()>;
  static constexpr int startdelay = 250;  // milliseconds after the first paint

  explicit deferredtunes(makeplayer make, QObject* parent = nullptr);
  ~deferredtunes() override;

  // Starts the player after this window's first paint.
  void startafterfirstpaint(QWidget* window);

  void playmain() override;
  void playvictory() override;

  // Sound off silences both tunes at once: the player is let go, which stops
  // what it plays, and none is made until sound is on again. Off before the
  // start, the sound module is not even loaded.
  void setsound(bool on);
  bool soundon() const { return soundon_; }

  // The player, once it has been made; it may be missing for good, and then the game is silent.
  cashvale::tunes* player() const { return player_.get(); }
  bool started() const { return started_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void start();

  makeplayer make_;
  std::unique_ptr<cashvale::tunes> player_;
  bool started_ = false;
  bool soundon_ = true;
  bool refused_ = false;  // no player could be made: never try again
  enum class pending { none, main, victory } pending_ = pending::none;
  QObject* watched_ = nullptr;
};

}  // namespace cashvale::ui
