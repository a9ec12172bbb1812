// The buy dialog's window; the purchase itself is a rule of the trading code.
#include "ui/form2.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/fonts.h"
#include "ui/twips.h"

namespace cashvale::ui {
namespace {

const QColor lightgrey(224, 224, 224);

QLabel* label(QWidget* parent, const QString& text, QRect place) {
  auto* shown = new QLabel(text, parent);
  shown->setFont(sansfont(9.75));
  shown->setGeometry(place);
  return shown;
}

// A label that grows to the right when its text is wider than its place.
void settextkeepingplace(QLabel* shown, const QString& text, int placewidth) {
  shown->setText(text);
  shown->resize(std::max(placewidth, shown->sizeHint().width()), shown->height());
}

QPushButton* button(QWidget* parent, const QString& text, QRect place) {
  auto* pushed = new QPushButton(text, parent);
  pushed->setFont(sansfont(9.75));
  pushed->setGeometry(place);
  pushed->setAutoDefault(false);  // Enter in the quantity box buys once, through the box
  return pushed;
}

}  // namespace

Form2::Form2(gamestate& state, notices& out, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      out_(out) {
  setObjectName("Form2");
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowTitle("How Many Shares?");
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, lightgrey);
  setPalette(colours);
  setFixedSize(px(3210), px(2550));
  move(px(2955), px(2625));

  label(this, "How many shares of ", twipsrect(360, 120, 2055, 255));
  whichone_ = label(this, QString(), twipsrect(2400, 120, 495, 255));
  whichone_->setObjectName("whichone");
  label(this, "at $", twipsrect(720, 480, 375, 255));
  a_ = label(this, QString(), twipsrect(1200, 480, 375, 255));
  a_->setObjectName("a");
  label(this, "each", twipsrect(1680, 480, 735, 255));
  label(this, "do you wish to buy?   max.", twipsrect(360, 840, 2295, 255));
  max1_ = label(this, QString(), twipsrect(2640, 840, 375, 255));
  max1_->setObjectName("max1");

  howmany_ = new QLineEdit(this);
  howmany_->setObjectName("howmany");
  howmany_->setAccessibleName("How many shares");
  howmany_->setGeometry(twipsrect(720, 1320, 1575, 375));
  howmany_->setAutoFillBackground(true);
  howmany_->setPalette(QApplication::palette(howmany_));  // the toolkit's own colours, not the dialog's grey
  connect(howmany_, &QLineEdit::returnPressed, this, &Form2::buyshares);

  QPushButton* ok = button(this, "Ok", twipsrect(600, 1920, 855, 495));
  ok->setObjectName("ok");
  connect(ok, &QPushButton::clicked, this, &Form2::buyshares);
  QPushButton* cancel = button(this, "Cancel", twipsrect(1560, 1920, 855, 495));
  cancel->setObjectName("cancel");
  connect(cancel, &QPushButton::clicked, this, &QDialog::close);

  out_.playmain();  // every time the dialog loads
}

void Form2::openbuy(int row) {
  cashvale::openbuy(state_, row, dialog_);
  showlabels();
  show();
  raise();
  activateWindow();
  howmany_->setFocus();
}

void Form2::showlabels() {
  settextkeepingplace(whichone_, QString::fromLatin1(dialog_.whichone.c_str()), px(495));
  settextkeepingplace(a_, QString::fromLatin1(dialog_.a.c_str()), px(375));
  settextkeepingplace(max1_, QString::fromLatin1(dialog_.max1.c_str()), px(375));
}

void Form2::buyshares() {
  dialog_.howmany = howmany_->text().toStdString();
  const buyoutcome outcome = cashvale::buyshares(state_, dialog_, out_);
  howmany_->setText(QString::fromStdString(dialog_.howmany));
  if (outcome != buyoutcome::bought) return;
  emit bought();
  close();
}

void Form2::changeEvent(QEvent* event) {
  // Losing the focus to another window of the game plays the main tune; a
  // message box of our own or another program taking the focus does not.
  if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) {
    QWidget* nowactive = QApplication::activeWindow();
    if (nowactive && nowactive != this && !QApplication::activeModalWidget()) out_.playmain();
  }
  QDialog::changeEvent(event);
}

}  // namespace cashvale::ui
