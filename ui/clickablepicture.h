// A framed picture that reports clicks: the next-day picture of the board.
#pragma once

#include <QFrame>
#include <QIcon>

namespace cashvale::ui {

class clickablepicture : public QFrame {
  Q_OBJECT
 public:
  // The picture is drawn centred at its natural size, sharp at any device pixel ratio.
  clickablepicture(QIcon picture, QSize size, QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QIcon picture_;
  QSize size_;
  bool pressed_ = false;
};

}  // namespace cashvale::ui
