// Look of the board's widgets.
#include "ui/boardwidgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

#include "market/stocktable.h"
#include "ui/fonts.h"

namespace cashvale::ui {
namespace {

// Draws a list row the way a narrow list needs it: text 2 pixels from the
// left edge, no eliding, the selection filled across the row.
class narrowrowdelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const bool selected = row.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = row.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    painter->save();
    if (selected) painter->fillRect(row.rect, row.palette.brush(group, QPalette::Highlight));
    painter->setPen(row.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(row.font);
    painter->drawText(row.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, row.text);
    if (row.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(row);
      focus.backgroundColor = row.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
      QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, row.widget);
    }
    painter->restore();
  }
};

void paintnavy(QWidget* widget) {
  QPalette colours = widget->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    colours.setColor(group, QPalette::Base, navy);
    colours.setColor(group, QPalette::Text, Qt::white);
  }
  widget->setPalette(colours);
}

// The distance between two lines of a text column in this font.
int boardlinepitch(const QFont& font) {
  QTextDocument measured;
  measured.setDefaultFont(font);
  measured.setDocumentMargin(0);
  measured.setPlainText("0\n0");
  return qRound(measured.size().height()) / 2;
}

}  // namespace

QLabel* makeheader(QWidget* parent, const QString& text, QRect place) {
  auto* header = new QLabel(text, parent);
  header->setFont(sansfont(8.25, true));
  header->setAlignment(Qt::AlignCenter);
  header->setFrameStyle(QFrame::Box | QFrame::Plain);
  header->setAutoFillBackground(true);
  QPalette colours = header->palette();
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::WindowText, Qt::black);
  header->setPalette(colours);
  header->setGeometry(place);
  return header;
}

QPlainTextEdit* makecolumn(QWidget* parent, const char* objectname, const QString& name, QRect place,
                           bool rightaligned) {
  auto* column = new QPlainTextEdit(parent);
  column->setObjectName(objectname);
  column->setAccessibleName(name);
  column->setReadOnly(true);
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
  column->setGeometry(place);
  return column;
}

QListWidget* makesymbollist(QWidget* parent, const QString& name, QRect place) {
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
    auto* item = new QListWidgetItem(QString::fromLatin1(row.symbol.data(), qsizetype(row.symbol.size())), list);
    item->setSizeHint(QSize(place.width(), rowheight));
  }
  list->setGeometry(place);
  return list;
}

QLabel* makestatus(QWidget* parent, const QString& text, QRect place, QColor colour, double points,
                   Qt::Alignment alignment) {
  auto* status = new QLabel(text, parent);
  status->setFont(sansfont(points));
  status->setAlignment(alignment | Qt::AlignTop);
  status->setWordWrap(true);
  QPalette colours = status->palette();
  colours.setColor(QPalette::WindowText, colour);
  status->setPalette(colours);
  status->setGeometry(place);
  return status;
}

QLineEdit* makestatusvalue(QWidget* parent, const QString& caption, QRect place, QColor colour, double points,
                           Qt::Alignment alignment) {
  auto* value = new QLineEdit(parent);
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
  value->setGeometry(place);
  return value;
}

}  // namespace cashvale::ui
