// The buy dialog's window; the purchase itself is a rule of the trading code.
#include "ui/board/buywindow.h"

#include <QApplication>
#include <QEvent>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "market/numbers.h"
#include "ui/board/buylayout.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/freshkeys.h"
#include "ui/desktop/frontwindow.h"
#include "ui/desktop/screenfit.h"
#include "ui/shared/gamesession.h"

namespace cashvale::ui {
namespace {

const QColor lightgrey(224, 224, 224);

QLabel* label(QWidget* parent, const QString& text, const twipsplace& place) {
  auto* shown = new QLabel(text, parent);
  shown->setFont(sansfont(9.75));
  shown->setGeometry(place.pixels());
  return shown;
}

// A label that grows to the right when its text is wider than its place.
void settextkeepingplace(QLabel* shown, const QString& text, const twipsplace& place) {
  shown->setText(text);
  shown->resize(std::max(place.width.pixels(), shown->sizeHint().width()), shown->height());
}

QPushButton* button(QWidget* parent, const QString& text, const twipsplace& place) {
  auto* pushed = new QPushButton(text, parent);
  pushed->setFont(sansfont(9.75));
  pushed->setGeometry(place.pixels());
  pushed->setAutoDefault(false);  // Enter in the quantity box buys once, through the box
  return pushed;
}

}  // namespace

buywindow::buywindow(gamesession& game, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      game_(game) {
  setObjectName("Form2");
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowTitle(tr("How Many Shares?"));
  answerfreshkeysonly(this);  // Enter held on the buy list does not buy unseen
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, lightgrey);
  colours.setColor(QPalette::WindowText, Qt::black);  // the labels, under a dark desktop theme too
  setPalette(colours);
  setFixedSize(buyplaces.window.pixelsize());
  move(buyplaces.window.pixelcorner());
  keeponscreen(this);

  label(this, tr("How many shares of "), buyplaces.question);
  symbol_ = label(this, QString(), buyplaces.symbol);
  symbol_->setObjectName("whichone");
  at_ = label(this, tr("at $"), buyplaces.at);
  price_ = label(this, QString(), buyplaces.price);
  price_->setObjectName("a");
  each_ = label(this, tr("each"), buyplaces.each);
  label(this, tr("do you wish to buy?   max."), buyplaces.maxcaption);
  maxshares_ = label(this, QString(), buyplaces.maxshares);
  maxshares_->setObjectName("max1");

  quantity_ = new QLineEdit(this);
  quantity_->setObjectName("howmany");
  quantity_->setAccessibleName(tr("How many shares"));
  quantity_->setGeometry(buyplaces.quantity.pixels());
  quantity_->setAutoFillBackground(true);
  quantity_->setPalette(QApplication::palette(quantity_));  // the toolkit's own colours, not the dialog's grey
  connect(quantity_, &QLineEdit::returnPressed, this, &buywindow::buyshares);

  QPushButton* ok = button(this, tr("Ok"), buyplaces.ok);
  ok->setObjectName("ok");
  connect(ok, &QPushButton::clicked, this, &buywindow::buyshares);
  QPushButton* cancel = button(this, tr("Cancel"), buyplaces.cancel);
  cancel->setObjectName("cancel");
  connect(cancel, &QPushButton::clicked, this, &QDialog::close);

  cue(game_.music(), tunecue::buydialogloaded);
}

void buywindow::openbuy(int row) {
  cashvale::openbuy(game_.state(), row, offer_);
  showlabels();
  show();
  bringtofront(this);
  quantity_->setFocus();
}

void buywindow::showlabels() {
  settextkeepingplace(symbol_, QString::fromLatin1(offer_.symbol.c_str()), buyplaces.symbol);
  settextkeepingplace(price_, QString::fromStdString(plainform(offer_.price)), buyplaces.price);
  settextkeepingplace(maxshares_, QString::fromStdString(plainform(offer_.maxshares)), buyplaces.maxshares);
  placepriceline();
  // A screen reader reads a dialog's labels only when they have several words, so the
  // short symbol, price and maximum would go unsaid: the box carries the whole question.
  quantity_->setAccessibleDescription(tr("How many shares of %1 at $%2 each do you wish to buy? max. %3")
                                          .arg(symbol_->text().trimmed(), price_->text(), maxshares_->text()));
}

void buywindow::placepriceline() {
  //: The line around the price, in the order the language writes it ("zu je %1 $"). The
  //: English dialog keeps its three boxes in their places instead.
  const QString line = tr("at $%1 each");
  const qsizetype at = line.indexOf(QLatin1String("%1"));
  if (line == QLatin1String("at $%1 each") || at < 0) return;
  // The words before and after the price, each as wide as it is, one blank apart.
  const QString before = line.left(at).trimmed(), after = line.mid(at + 2).trimmed();
  const QFontMetrics metrics(price_->font());
  int left = buyplaces.at.left.pixels();
  for (QLabel* part : {at_, price_, each_}) {
    if (part == at_) part->setText(before);
    if (part == each_) part->setText(after);
    part->setVisible(!part->text().isEmpty());
    if (part->text().isEmpty()) continue;
    const int width = metrics.horizontalAdvance(part->text()) + 1;
    part->setGeometry(left, part->y(), width, part->height());
    left += width + metrics.horizontalAdvance(QLatin1Char(' '));
  }
}

void buywindow::buyshares() {
  offer_.quantity = quantity_->text().toStdString();
  const buyoutcome outcome = game_.buyshares(offer_);
  quantity_->setText(QString::fromStdString(offer_.quantity));
  if (outcome == buyoutcome::bought) close();
}

void buywindow::hideEvent(QHideEvent* event) {
  // Only closing hides the dialog (a minimised main window hides it
  // spontaneously); keys and clicks still queued for it then buy nothing.
  if (!event->spontaneous()) offer_.closed = true;
  QDialog::hideEvent(event);
}

void buywindow::changeEvent(QEvent* event) {
  // Losing the focus to another window of the game plays the main tune; a
  // message box of our own or another program taking the focus does not.
  if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) {
    QWidget* nowactive = QApplication::activeWindow();
    if (nowactive && nowactive != this && !QApplication::activeModalWidget())
      cue(game_.music(), tunecue::buydialogleft);
  }
  QDialog::changeEvent(event);
}

}  // namespace cashvale::ui
