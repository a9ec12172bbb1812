// How to Play as white text on the board's teal, headings in the captions' yellow, in a column that scrolls.
#include "ui/howto/howtowindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/desktop/fonts.h"
#include "ui/desktop/screenfit.h"
#include "ui/howto/howtolayout.h"
#include "ui/shared/boardcolours.h"
#include "ui/shared/closekeys.h"
#include "ui/shared/colours.h"
#include "ui/shared/focusframe.h"

namespace cashvale::ui {
namespace {

// A piece reads as a heading or a paragraph, named by its text, as a document's parts do. A
// heading offers its words as text too: Orca 48 reads a heading's words from there only (and a
// paragraph's from both, which would say it twice).
class howtopieceaccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit howtopieceaccessible(howtopiece* piece)
      : QAccessibleWidget(piece, piece->isheading() ? QAccessible::Heading : QAccessible::Paragraph) {}
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return words();
    return QAccessibleWidget::text(kind);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface && role() == QAccessible::Heading)
      return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // Read-only text: no selection, the caret at the start.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override { return words().mid(start, end - start); }
  int characterCount() const override { return int(words().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  QString words() const { return static_cast<const howtopiece*>(widget())->text(); }
};

QAccessibleInterface* makepieceaccessible(const QString& classname, QObject* object) {
  if (classname == QLatin1String("cashvale::ui::howtopiece"))
    if (auto* piece = qobject_cast<howtopiece*>(object)) return new howtopieceaccessible(piece);
  return nullptr;
}

}  // namespace

howtopiece::howtopiece(const QString& text, bool heading, QWidget* parent) : QLabel(text, parent), heading_(heading) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setFocusPolicy(Qt::TabFocus);
  setFont(sansfont(heading ? 12 : 9.75, heading));
  setcolours(this, {{QPalette::WindowText, heading ? QColor(Qt::yellow) : QColor(Qt::white)}});
  setMargin(3);  // room for the focus frame around the text
}

void howtopiece::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  // Reached by Tab, it comes into view; the window coming back keeps the place the player scrolled to.
  // A dialog shown again tells its focus widget of a Tab focus before it has the keys (Qt 6.8 does
  // so on every show): that one is not the player's Tab.
  if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason) return;
  if (!hasFocus()) return;
  for (QWidget* above = parentWidget(); above; above = above->parentWidget())
    if (auto* scroller = qobject_cast<QScrollArea*>(above)) {
      scroller->ensureWidgetVisible(this, 0, 8);
      return;
    }
}

void howtopiece::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!showsfocus(this)) return;
  QPainter painter(this);
  drawfocusframe(painter, rect(), Qt::white);
}

howtowindow::howtowindow(const howtofigures& figures, QWidget* parent) : QDialog(parent, Qt::Window) {
  static const bool factory = (QAccessible::installFactory(makepieceaccessible), true);
  (void)factory;
  setObjectName("howto");
  setWindowTitle(tr("How to Play"));
  setcolours(this, {{QPalette::Window, teal}, {QPalette::WindowText, Qt::white}});
  setAutoFillBackground(true);

  auto* text = new QWidget;
  text->setObjectName("howtotext");
  text->setAutoFillBackground(false);
  auto* column = new QVBoxLayout(text);
  column->setContentsMargins(8, 4, 8, 8);
  column->setSpacing(4);
  for (const howtosection& section : howtosections(figures)) {
    if (column->count() > 0) column->addSpacing(6);  // a heading stands off the paragraph above it
    column->addWidget(new howtopiece(section.heading, true, text));
    for (const QString& paragraph : section.paragraphs) column->addWidget(new howtopiece(paragraph, false, text));
  }
  column->addStretch(1);

  scroller_ = new QScrollArea(this);
  scroller_->setObjectName("howtoscroller");
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller_->setWidgetResizable(true);
  scroller_->setFocusPolicy(Qt::NoFocus);  // the pieces take the keys; the scroller has nothing to read
  scroller_->viewport()->setAutoFillBackground(false);
  scroller_->setWidget(text);
  const int width = howtoplaces.width.pixels();
  text->setFixedWidth(width);
  scroller_->setMinimumWidth(width + scroller_->verticalScrollBar()->sizeHint().width());

  close_ = new QPushButton(tr("Close"), this);
  close_->setObjectName("closehowto");
  close_->setFont(sansfont(9.75, true));
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  closeonkeys(this);
  auto* keys = new QLabel(tr("Esc: close    Up, Down, Page Up, Page Down: scroll"), this);
  keys->setFont(sansfont(8.25));
  keys->setWordWrap(true);
  setcolours(keys, {{QPalette::WindowText, Qt::white}});

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(keys, 1);
  bottom->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(6);
  layout->addWidget(scroller_, 1);
  layout->addLayout(bottom);

  resize(sizeHint().width(), std::min(howtoplaces.tallest.pixels(), text->sizeHint().height() + 60));
  move(QPoint(howtoplaces.left.pixels(), howtoplaces.top.pixels()));
  keeponscreen(this);
  setFocusProxy(pieces().constFirst());
}

QList<howtopiece*> howtowindow::pieces() const { return scroller_->widget()->findChildren<howtopiece*>(); }

void howtowindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Opened afresh, from the top with the first heading; brought forward while open, as it was.
  if (!scroller_->widget()->isAncestorOf(focusWidget())) pieces().constFirst()->setFocus(Qt::OtherFocusReason);
}

void howtowindow::keyPressEvent(QKeyEvent* event) {
  QScrollBar* bar = scroller_->verticalScrollBar();
  switch (event->key()) {
    case Qt::Key_Up:
      bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
      return;
    case Qt::Key_Down:
      bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      return;
    case Qt::Key_PageUp:
      bar->triggerAction(QAbstractSlider::SliderPageStepSub);
      return;
    case Qt::Key_PageDown:
    case Qt::Key_Space:
      bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
      return;
    case Qt::Key_Home:
      bar->triggerAction(QAbstractSlider::SliderToMinimum);
      return;
    case Qt::Key_End:
      bar->triggerAction(QAbstractSlider::SliderToMaximum);
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

}  // namespace cashvale::ui
