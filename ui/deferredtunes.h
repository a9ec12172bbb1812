// The tune player, started only once the first window has been drawn.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "ui/sound/tuneplayer.h"

class QWidget;

namespace cashvale::ui {

// Loading the SoundFont competes with the first frame for the machine, even on
// a thread of its own; so the player is made only once the first window has
// been painted. Requests made before that are kept, and the last one is played.
class deferredtunes : public QObject {
  Q_OBJECT
 public:
  using makeplayer = std::function<std::unique_ptr<sound::tuneplayer>()>;
  static constexpr int startdelay = 250;  // milliseconds after the first paint

  explicit deferredtunes(makeplayer make, QObject* parent = nullptr);
  ~deferredtunes() override;

  // Starts the player after this window's first paint.
  void startafterfirstpaint(QWidget* window);

  void playmain();
  void playvictory();

  // The player, once it has been made.
  sound::tuneplayer* player() const { return player_.get(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void start();

  makeplayer make_;
  std::unique_ptr<sound::tuneplayer> player_;
  sound::tune pending_ = sound::tune::none;
  QObject* watched_ = nullptr;
};

}  // namespace cashvale::ui
