// The credits window shows the roll's twips state through labels placed in pixels.
#include "ui/credits.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPalette>

#include "ui/fonts.h"
#include "ui/twips.h"

namespace cashvale::ui {

namespace {

// Rounds down, so a line falling through the window's top edge keeps its even pace.
int floorpixels(int twips) {
  // Integer division truncates towards zero, so a negative remainder means the quotient is one too
  // high: -1 twip divides to 0 with remainder -1 and becomes pixel -1.
  const int pixels = twips / twipsperpixel;
  return (twips % twipsperpixel < 0) ? pixels - 1 : pixels;
}

// The size is rounded apart from the corner, so a falling label keeps one width and height
// wherever it stands.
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

credits::credits(notices& out, QWidget* parent) : QWidget(parent, Qt::Window), out(out) {
  setWindowTitle(QStringLiteral("Ca$hvale"));
  setObjectName(QStringLiteral("credits"));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);

  const std::array<const char*, 5> lines = {
      "MAIN PROGRAMER Quorvane", "CO PROGRAMER Quorvane", "SOUND GURU Quorvane",
      "BETA TESTER Quorvane",    "SPECIAL THANKS TO Quorvane",
  };
  for (std::size_t k = 0; k < lines.size(); ++k)
    Label1[k] = creditlabel(this, QString::fromLatin1(lines[k]), sansfont(24), Qt::white);
  Label1[5] = creditlabel(this, QStringLiteral("THE END"), timesfont(72), Qt::white);
  Label2 = creditlabel(this, QStringLiteral("Thanks for playing Ca$hvale"), sansfont(24), Qt::cyan);
  for (std::size_t k = 0; k < Label1.size(); ++k) Label1[k]->setObjectName(QStringLiteral("Label1_%1").arg(k));
  Label2->setObjectName(QStringLiteral("Label2"));
  showroll();

  Timer1.setTimerType(Qt::PreciseTimer);
  Timer1.setInterval(creditstickmilliseconds);
  connect(&Timer1, &QTimer::timeout, this, &credits::tick);
  Timer1.start();
}

void credits::tick() {
  cashvale::ui::tick(state, out);
  if (!state.Timer1enabled) Timer1.stop();
  showroll();
}

void credits::showroll() {
  for (std::size_t k = 0; k < Label1.size(); ++k) {
    Label1[k]->setGeometry(pixelrect(state.Label1[k]));
    Label1[k]->setVisible(state.Label1[k].visible);
  }
  Label2->setGeometry(pixelrect(state.Label2));
  Label2->setVisible(state.Label2.visible);
}

void credits::closeEvent(QCloseEvent* event) {
  Timer1.stop();
  state.Timer1enabled = false;
  event->accept();
}

credits* showcredits(notices& out) {
  auto* window = new credits(out);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->showMaximized();
  return window;
}

}  // namespace cashvale::ui
