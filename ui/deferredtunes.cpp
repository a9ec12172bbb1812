// Requests before the player exists are remembered; the last one wins, as with the player itself.
#include "ui/deferredtunes.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace cashvale::ui {

deferredtunes::deferredtunes(makeplayer make, QObject* parent) : QObject(parent), make_(std::move(make)) {}

deferredtunes::~deferredtunes() = default;

void deferredtunes::startafterfirstpaint(QWidget* window) {
  watched_ = window;
  window->installEventFilter(this);
}

bool deferredtunes::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watched_ && event->type() == QEvent::Paint) {
    watched_->removeEventFilter(this);
    watched_ = nullptr;
    // A moment later, when the box over the window is drawn too: loading while
    // the first frame is still being made slows it by half, even from a thread
    // of its own, and nobody hears a tune start a quarter of a second later.
    QTimer::singleShot(startdelay, this, &deferredtunes::start);
  }
  return QObject::eventFilter(watched, event);
}

void deferredtunes::start() {
  if (started_) return;
  started_ = true;
  if (!soundon_) return;
  player_ = make_();
  refused_ = !player_;
  if (!player_) return;
  if (pending_ == pending::main) player_->playmain();
  if (pending_ == pending::victory) player_->playvictory();
  pending_ = pending::none;
}

void deferredtunes::setsound(bool on) {
  if (on == soundon_) return;
  soundon_ = on;
  pending_ = pending::none;
  if (!on) {
    player_.reset();
  } else if (started_ && !refused_) {
    player_ = make_();
    refused_ = !player_;
  }
}

void deferredtunes::playmain() {
  if (player_)
    player_->playmain();
  else if (!started_ && soundon_)
    pending_ = pending::main;
}

void deferredtunes::playvictory() {
  if (player_)
    player_->playvictory();
  else if (!started_ && soundon_)
    pending_ = pending::victory;
}

}  // namespace cashvale::ui
