// The board's columns: shown line by line, and walked row by row by the keys.
#include "ui/board/boardcolumn.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "market/stocktable.h"
#include "ui/board/bringintoview.h"
#include "ui/shared/boardcolours.h"
#include "ui/shared/focusframe.h"

namespace cashvale::ui {

int boardlinepitch(const QFont& font) {
  QTextDocument measured;
  measured.setDefaultFont(font);
  measured.setDocumentMargin(0);
  measured.setPlainText("0\n0");
  return qRound(measured.size().height()) / 2;
}

void boardcolumn::paintEvent(QPaintEvent* event) {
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

void boardcolumn::keyPressEvent(QKeyEvent* event) {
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

void boardcolumn::wheelEvent(QWheelEvent* event) { event->ignore(); }

void boardcolumn::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  viewport()->update();
}

void boardcolumn::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  viewport()->update();
}

// Rows are the column's lines, less the empty one after the last line break.
void boardcolumn::moveto(int row) {
  QTextCursor cursor(
      document()->findBlockByNumber(std::clamp(row, 0, std::min(rowcount, document()->blockCount()) - 1)));
  setTextCursor(cursor);
  viewport()->update();
  bringintoview(viewport(), currentrowrect());
}

QRect boardcolumn::currentrowrect() const {
  const QRect line = blockBoundingGeometry(textCursor().block()).translated(contentOffset()).toAlignedRect();
  return QRect(0, line.top(), viewport()->width(), line.height());
}

boardcolumn* makecolumn(QWidget* parent, const char* objectname, const QString& name, const twipsplace& place,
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

}  // namespace cashvale::ui
