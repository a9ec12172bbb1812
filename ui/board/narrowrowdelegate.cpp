// The row's text, its selection and its focus frame, drawn by hand: the style would elide a symbol in so narrow a list.
#include "ui/board/narrowrowdelegate.h"

#include <QAbstractItemView>
#include <QPainter>

#include "ui/shared/focusframe.h"

namespace cashvale::ui {

void narrowrowdelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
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

bool narrowrowdelegate::showsfocusframe(const QStyleOptionViewItem& row, const QModelIndex& index) {
  const auto* list = qobject_cast<const QAbstractItemView*>(row.widget);
  if (!list || !showsfocus(list)) return false;
  return list->currentIndex().isValid() ? list->currentIndex() == index : index.row() == 0;
}

}  // namespace cashvale::ui
