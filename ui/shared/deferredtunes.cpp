// Requests before the player exists are remembered; the last one wins, as with the player itself.
#include "ui/shared/deferredtunes.h"

#include <QEvent>
#include <QWidget>

namespace cashvale::ui {

deferredtunes::deferredtunes(makeplayer make, QObject* parent) : QObject(parent), make_(std::move(make)) {
  leavingwatch_.setInterval(leavingcheck);
  connect(&leavingwatch_, &QTimer::timeout, this, &deferredtunes::dropifloaded);
}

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
  makenew();
  if (!player_) return;
  if (pending_ == pending::main) player_->playmain();
  if (pending_ == pending::victory) player_->playvictory();
  pending_ = pending::none;
}

void deferredtunes::makenew() {
  player_.reset();
  leaving_ = false;
  leavingwatch_.stop();
  player_ = make_();
}

void deferredtunes::setsound(bool on) {
  if (on == soundon_) return;
  soundon_ = on;
  pending_ = pending::none;
  if (!on) {
    if (!player_) return;
    if (!player_->loading()) {
      player_.reset();  // stops what it plays at once
      return;
    }
    // Dropping it now would leave its loader running alone, and the next one
    // would load beside it: it is kept, silent, until it is done.
    player_->hush();
    leaving_ = true;
    leavingwatch_.start();
    return;
  }
  if (!started_) return;  // the start makes it
  if (player_ && leaving_ && (player_->loading() || player_->audible())) {
    leaving_ = false;  // still loading, or loaded and heard: it serves again
    leavingwatch_.stop();
    return;
  }
  makenew();  // none yet, or one that came out silent: a new try
}

void deferredtunes::dropifloaded() {
  if (!leaving_ || !player_ || player_->loading()) return;
  player_.reset();
  leaving_ = false;
  leavingwatch_.stop();
}

void deferredtunes::playmain() {
  if (player())
    player_->playmain();
  else if (!started_ && soundon_)
    pending_ = pending::main;
}

void deferredtunes::playvictory() {
  if (player())
    player_->playvictory();
  else if (!started_ && soundon_)
    pending_ = pending::victory;
}

}  // namespace cashvale::ui
