// Look of the board's widgets.
#include "ui/shared/boardwidgets.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "market/stocktable.h"
#include "ui/desktop/fonts.h"
#include "ui/shared/focusframe.h"
#include "ui/shared/textfit.h"

namespace cashvale::ui {
namespace {

// Scrolls a board larger than its window so that this part of a widget is in view.
void bringintoview(QWidget* widget, const QRect& area) {
  for (QWidget* above = widget->parentWidget(); above; above = above->parentWidget())
    if (auto* scroller = qobject_cast<QScrollArea*>(above); scroller && scroller->widget()) {
      const QRect shown(widget->mapTo(scroller->widget(), area.topLeft()), area.size());
      scroller->ensureVisible(shown.center().x(), shown.center().y(), shown.width() / 2 + 2, shown.height() / 2 + 2);
      return;
    }
}

// Draws a list row the way a narrow list needs it: text 2 pixels from the
// left edge, no eliding, the selection filled across the row. Reached by the
// keyboard, the current row has a focus frame; with no current row yet, the
// first row has it, where the first arrow key will land.
class narrowrowdelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const bool selected = row.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = row.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    const QColor ink = row.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    painter->save();
    if (selected) painter->fillRect(row.rect, row.palette.brush(group, QPalette::Highlight));
    // The frame under the text: a row is too low for both side by side.
    if (showsfocusframe(row, index)) drawfocusframe(*painter, row.rect, ink);
    painter->setPen(ink);
    painter->setFont(row.font);
    painter->drawText(row.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, row.text);
    painter->restore();
  }

 private:
  static bool showsfocusframe(const QStyleOptionViewItem& row, const QModelIndex& index) {
    const auto* list = qobject_cast<const QAbstractItemView*>(row.widget);
    if (!list || !showsfocus(list)) return false;
    return list->currentIndex().isValid() ? list->currentIndex() == index : index.row() == 0;
  }
};

// A value column: reached by the keyboard, a focus frame shows where the keys
// are, around the whole column or, where the keys choose a row, around that row.
class boardcolumn : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

  void setchooser(std::function<void(int)> choose) { choose_ = std::move(choose); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPlainTextEdit::paintEvent(event);
    if (!showsfocus(this)) return;
    QPainter painter(viewport());
    const QColor ink = palette().color(QPalette::Text);
    if (!choose_) return drawfocusframe(painter, viewport()->rect(), ink);
    // Around the current row, with the row's text drawn again over it: a row is too low for both side by side.
    const QTextBlock row = textCursor().block();
    const QPointF at = blockBoundingGeometry(row).translated(contentOffset()).topLeft();
    painter.fillRect(currentrowrect(), palette().brush(QPalette::Base));
    drawfocusframe(painter, currentrowrect(), ink);
    painter.setPen(ink);
    row.layout()->draw(&painter, at);
  }
  void keyPressEvent(QKeyEvent* event) override {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!choose_ || !plain) return QPlainTextEdit::keyPressEvent(event);
    const int row = textCursor().blockNumber(), last = document()->blockCount() - 1;
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
        if (row < rowcount) choose_(row + 1);
        return;
      case Qt::Key_Up:
        return moveto(row - 1);
      case Qt::Key_Down:
        return moveto(row + 1);
      case Qt::Key_PageUp:
        return moveto(row - 10);
      case Qt::Key_PageDown:
        return moveto(row + 10);
      case Qt::Key_Home:
        return moveto(0);
      case Qt::Key_End:
        return moveto(last);
      default:
        return QPlainTextEdit::keyPressEvent(event);
    }
  }
  // The wheel scrolls the board, never the column's own lines out of level with the lists.
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }
  // A read-only text repaints only its caret's line when the focus comes and goes.
  void focusInEvent(QFocusEvent* event) override {
    QPlainTextEdit::focusInEvent(event);
    viewport()->update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
  }

 private:
  // Rows are the column's lines, less the empty one after the last line break.
  void moveto(int row) {
    QTextCursor cursor(
        document()->findBlockByNumber(std::clamp(row, 0, std::min(rowcount, document()->blockCount()) - 1)));
    setTextCursor(cursor);
    viewport()->update();
    bringintoview(viewport(), currentrowrect());
  }
  QRect currentrowrect() const {
    const QRect line = blockBoundingGeometry(textCursor().block()).translated(contentOffset()).toAlignedRect();
    return QRect(0, line.top(), viewport()->width(), line.height());
  }

  std::function<void(int)> choose_;
};

// A status value: Tab leaves its text unselected, so a screen reader reads the
// caption and the whole value together, and a focus frame shows where the keys are.
// To the mouse it is a label: no press, drag or double-click selects any of it,
// and nothing else selects it either.
class statusvalue : public QLineEdit {
 public:
  explicit statusvalue(QWidget* parent) : QLineEdit(parent) {
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ArrowCursor);
    connect(this, &QLineEdit::selectionChanged, this, [this] {
      if (hasSelectedText()) deselect();
    });
  }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    deselect();
  }

  // Passed on to the board behind, as a label's would be.
  void mousePressEvent(QMouseEvent* event) override { event->ignore(); }
  void mouseMoveEvent(QMouseEvent* event) override { event->ignore(); }
  void mouseReleaseEvent(QMouseEvent* event) override { event->ignore(); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { event->ignore(); }

  void paintEvent(QPaintEvent* event) override {
    QLineEdit::paintEvent(event);
    if (!showsfocus(this)) return;
    QPainter painter(this);
    drawfocusframe(painter, rect(), Qt::white);
  }
};

// How a status value reads to a screen reader: a read-only text whose one
// line is its whole text. Qt's own line-edit reading gives each character an
// empty run of text attributes, and a screen reader that joins the runs then
// drops the last character of the value.
class statusvaluereading : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit statusvaluereading(QLineEdit* value) : QAccessibleWidget(value, QAccessible::EditableText) {}

  QLineEdit* value() const { return static_cast<QLineEdit*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State shown = QAccessibleWidget::state();
    shown.readOnly = true;
    shown.editable = false;
    return shown;
  }

  QString text(QAccessible::Text which) const override {
    if (which == QAccessible::Value) return value()->text();
    return QAccessibleWidget::text(which);
  }

  // A read-only value: nothing is selected, and the caret stays at the end.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return characterCount(); }
  void setCursorPosition(int) override {}

  QString text(int start, int end) const override { return value()->text().mid(start, end - start); }
  int characterCount() const override { return int(value()->text().size()); }

  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
    const int count = characterCount();
    if (boundary == QAccessible::CharBoundary) {
      *start = std::clamp(offset, 0, count);
      *end = std::min(*start + 1, count);
    } else {  // one line, one paragraph, and too short for sentences: words read as the whole value
      *start = 0;
      *end = count;
    }
    return text(*start, *end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
    if (boundary == QAccessible::CharBoundary && offset > 0) return textAtOffset(offset - 1, boundary, start, end);
    *start = *end = 0;
    return QString();
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
    if (boundary == QAccessible::CharBoundary && offset + 1 < characterCount())
      return textAtOffset(offset + 1, boundary, start, end);
    *start = *end = characterCount();
    return QString();
  }

  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return 0; }
  void scrollToSubstring(int, int) override {}

  // One run over the whole value, in the value's font.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    const QFont font = value()->font();
    return QString("font-family:\"%1\";font-size:%2pt;").arg(font.family()).arg(font.pointSizeF());
  }
};

QAccessibleInterface* readstatusvalue(const QString&, QObject* object) {
  if (auto* value = dynamic_cast<statusvalue*>(object)) return new statusvaluereading(value);
  return nullptr;
}

}  // namespace

int boardlinepitch(const QFont& font) {
  QTextDocument measured;
  measured.setDefaultFont(font);
  measured.setDocumentMargin(0);
  measured.setPlainText("0\n0");
  return qRound(measured.size().height()) / 2;
}

void paintnavy(QWidget* widget) {
  QPalette colours = widget->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    colours.setColor(group, QPalette::Base, navy);
    colours.setColor(group, QPalette::Text, Qt::white);
  }
  widget->setPalette(colours);
}

QLabel* makeheader(QWidget* parent, const QString& text, const twipsplace& place) {
  auto* header = new QLabel(text, parent);
  header->setFont(sansfont(8.25, true));
  header->setAlignment(Qt::AlignCenter);
  header->setFrameStyle(QFrame::Box | QFrame::Plain);
  header->setAutoFillBackground(true);
  QPalette colours = header->palette();
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::WindowText, Qt::black);
  header->setPalette(colours);
  header->setGeometry(place.pixels());
  fitlabel(header);
  return header;
}

QPlainTextEdit* makecolumn(QWidget* parent, const char* objectname, const QString& name, const twipsplace& place,
                           bool rightaligned) {
  auto* column = new boardcolumn(parent);
  column->setObjectName(objectname);
  column->setAccessibleName(name);
  column->setReadOnly(true);
  column->setUndoRedoEnabled(false);  // the board is rewritten in place every day
  // Read, never selected: a word left highlighted by a double-click would stay for the rest of the game.
  column->setTextInteractionFlags(Qt::NoTextInteraction);
  column->setLineWrapMode(QPlainTextEdit::NoWrap);
  column->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  column->document()->setDocumentMargin(1);
  if (rightaligned) {
    // The document's default option survives setPlainText.
    QTextOption option = column->document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    column->document()->setDefaultTextOption(option);
  }
  paintnavy(column);
  column->setGeometry(place.pixels());
  // The last line break leaves room for one more line: the column never scrolls to it.
  QObject::connect(column->verticalScrollBar(), &QScrollBar::valueChanged, column, [column](int value) {
    if (value != 0) column->verticalScrollBar()->setValue(0);
  });
  return column;
}

void showcolumn(QPlainTextEdit* column, std::string_view text) {
  QTextDocument* document = column->document();
  const auto relayout = [&] { column->setPlainText(QString::fromLatin1(text)); };
  // One block per piece between line feeds, a text ending in one leaving an empty last block.
  if (document->blockCount() != std::count(text.begin(), text.end(), '\n') + 1) return relayout();
  QTextCursor edit(document);
  edit.beginEditBlock();
  QTextBlock block = document->firstBlock();
  for (std::size_t at = 0; at <= text.size(); block = block.next()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view piece = text.substr(at, end - at);
    if (piece.ends_with('\r')) piece.remove_suffix(1);
    if (piece.find('\r') != std::string_view::npos) {  // a lone CR breaks a line too: lay it out whole
      edit.endEditBlock();
      return relayout();
    }
    const QString line = QString::fromLatin1(piece);
    if (block.text() != line) {
      // The new text goes in after the old, which then goes: a caret at the
      // line's start stays there.
      const int start = block.position(), oldend = start + block.length() - 1;
      edit.setPosition(oldend);
      edit.insertText(line);
      edit.setPosition(start);
      edit.setPosition(oldend, QTextCursor::KeepAnchor);
      edit.removeSelectedText();
    }
    at = end + 1;
  }
  edit.endEditBlock();
  // Setting the caret costs as much as the edits: only when it is not at the start already.
  if (const QTextCursor caret = column->textCursor(); caret.position() != 0 || caret.hasSelection())
    column->setTextCursor(QTextCursor(document));
}

void chooserowsbykeyboard(QPlainTextEdit* column, std::function<void(int row)> choose) {
  if (auto* keyed = dynamic_cast<boardcolumn*>(column)) keyed->setchooser(std::move(choose));
}

QListWidget* makesymbollist(QWidget* parent, const QString& name, const twipsplace& place) {
  auto* list = new QListWidget(parent);
  list->setAccessibleName(name);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setFrameStyle(QFrame::Box | QFrame::Plain);
  list->setLineWidth(1);
  list->setItemDelegate(new narrowrowdelegate(list));
  paintnavy(list);
  // Rows as tall as the text columns' lines, so the lists line up with the board.
  const int rowheight = boardlinepitch(list->font());
  for (const stockinfo& row : stocktable) {
    auto* item = new QListWidgetItem(QString::fromLatin1(row.symbol), list);
    item->setSizeHint(QSize(place.width.pixels(), rowheight));
  }
  list->setGeometry(place.pixels());
  QObject::connect(list, &QListWidget::currentRowChanged, list, [list](int row) {
    if (row >= 0) bringintoview(list->viewport(), list->visualItemRect(list->item(row)));
  });
  return list;
}

QLabel* makestatus(QWidget* parent, const QString& text, const twipsplace& place, QColor colour, double points,
                   Qt::Alignment alignment) {
  auto* status = new QLabel(text, parent);
  status->setFont(sansfont(points));
  status->setAlignment(alignment | Qt::AlignTop);
  status->setWordWrap(true);
  QPalette colours = status->palette();
  colours.setColor(QPalette::WindowText, colour);
  status->setPalette(colours);
  status->setGeometry(place.pixels());
  fitlabel(status);
  return status;
}

namespace {
// Where a status value stands while its text fits.
const char* const ownplace = "cashvaleownplace";
}  // namespace

QLineEdit* makestatusvalue(QWidget* parent, const QString& caption, const twipsplace& place, QColor colour,
                           double points, Qt::Alignment alignment) {
  static const bool readable = (QAccessible::installFactory(readstatusvalue), true);
  (void)readable;
  auto* value = new statusvalue(parent);
  value->setAccessibleName(caption);
  value->setReadOnly(true);
  value->setFrame(false);
  value->setFont(sansfont(points));
  value->setAlignment(alignment | Qt::AlignTop);
  // A line edit keeps 2 pixels each side and 1 above its text that a label
  // has not, and 2 more on the right for its cursor.
  value->setTextMargins(-2, -1, -4, 0);
  value->setContextMenuPolicy(Qt::NoContextMenu);
  QPalette colours = value->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    colours.setColor(group, QPalette::Base, Qt::transparent);
    colours.setColor(group, QPalette::Text, colour);
  }
  value->setPalette(colours);
  value->setAutoFillBackground(false);
  value->setGeometry(place.pixels());
  value->setProperty(ownplace, place.pixels());
  return value;
}

void showcentredstatus(QLineEdit* value, const QString& text) {
  value->setText(text);
  const QRect place = value->property(ownplace).toRect();
  // The text margins above take back the line edit's own; a little more keeps the cursor's column.
  const int needed = value->fontMetrics().horizontalAdvance(text) + 6;
  QRect shown = place;
  if (needed > place.width()) {
    shown.setWidth(needed);
    shown.moveCenter(place.center());
  }
  value->setGeometry(shown);
}

}  // namespace cashvale::ui
