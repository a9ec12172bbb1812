// The credits window shows the roll's twips state through labels placed in pixels.
#include "ui/credits/credits.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QScreen>

#include "ui/desktop/fonts.h"
#include "ui/shared/textfit.h"
#include "ui/shared/twips.h"

namespace cashvale::ui {

namespace {

// Rounds down, so a line falling through the window's top edge keeps its even pace.
int floorpixels(int twips) {
  const int pixels = twips / twipsperpixel;
  return (twips % twipsperpixel < 0) ? pixels - 1 : pixels;
}

QRect pixelrect(const twipsbox& box) {
  return QRect(floorpixels(box.left), floorpixels(box.top), floorpixels(box.width), floorpixels(box.height));
}

QLabel* creditlabel(QWidget* window, const QString& text, const QFont& font, const QColor& colour) {
  auto* label = new QLabel(text, window);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->setAutoFillBackground(false);  // transparent: the black window shows through
  return label;
}

}  // namespace

creditswindow::creditswindow(tunes& music, QWidget* parent) : QWidget(parent, Qt::Window), music_(music) {
  setWindowTitle(QStringLiteral("Ca$hvale"));
  setObjectName(QStringLiteral("credits"));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);
  setAutoFillBackground(true);

  // The roles are translated; the name after each stays as it is.
  const std::array<const char*, 5> roles = {
      QT_TR_NOOP("MAIN PROGRAMER %1"), QT_TR_NOOP("CO PROGRAMER %1"),      QT_TR_NOOP("SOUND GURU %1"),
      QT_TR_NOOP("BETA TESTER %1"),    QT_TR_NOOP("SPECIAL THANKS TO %1"),
  };
  const QString name = QStringLiteral("Quorvane");
  for (std::size_t k = 0; k < roles.size(); ++k)
    creditlines_[k] = creditlabel(this, tr(roles[k]).arg(name), sansfont(24), Qt::white);
  creditlines_[5] = creditlabel(this, tr("THE END"), timesfont(72), Qt::white);
  thankyou_ = creditlabel(this, tr("Thanks for playing Ca$hvale"), sansfont(24), Qt::cyan);
  for (std::size_t k = 0; k < creditlines_.size(); ++k)
    creditlines_[k]->setObjectName(QStringLiteral("Label1_%1").arg(k));
  thankyou_->setObjectName(QStringLiteral("Label2"));
  showroll();
  for (QLabel* label : creditlines_) fitlabel(label);
  fitlabel(thankyou_);

  ticktimer_.setTimerType(Qt::PreciseTimer);
  ticktimer_.setInterval(creditstickmilliseconds);
  connect(&ticktimer_, &QTimer::timeout, this, &creditswindow::tick);
  ticktimer_.start();
}

void creditswindow::tick() {
  cashvale::ui::tick(roll_, music_);
  if (!roll_.ticking) ticktimer_.stop();
  showroll();
}

void creditswindow::showroll() {
  for (std::size_t k = 0; k < creditlines_.size(); ++k) {
    creditlines_[k]->setGeometry(pixelrect(roll_.lines[k]));
    creditlines_[k]->setVisible(roll_.lines[k].visible);
  }
  thankyou_->setGeometry(pixelrect(roll_.thankyou));
  thankyou_->setVisible(roll_.thankyou.visible);
}

void creditswindow::closeEvent(QCloseEvent* event) {
  ticktimer_.stop();
  roll_.ticking = false;
  event->accept();
}

void creditswindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      close();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

creditswindow* showcredits(tunes& music) {
  auto* window = new creditswindow(music);
  window->setAttribute(Qt::WA_DeleteOnClose);
  // Without a window manager nothing maximises it: it covers the screen, and the board, by itself.
  window->setGeometry(window->screen()->availableGeometry());
  window->showMaximized();
  return window;
}

}  // namespace cashvale::ui
