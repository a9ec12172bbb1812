// A framed picture that reports clicks: the next-day picture of the board.
#pragma once

#include <QFrame>
#include <QPixmap>
#include <functional>

namespace cashvale::ui {

// Keyboard players reach it by Tab and press it with Space or Enter; screen
// readers see a push button with a press action.
class clickablepicture : public QFrame {
  Q_OBJECT
 public:
  // render draws the picture for a device pixel ratio; it is called again only
  // when the window moves to a screen with another ratio.
  clickablepicture(std::function<QPixmap(qreal)> render, QWidget* parent = nullptr);

  // The picture as last drawn, at the screen's device pixel ratio.
  const QPixmap& shown() const { return picture_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<QPixmap(qreal)> render_;
  QPixmap picture_;
  bool pressed_ = false;
};

}  // namespace cashvale::ui
