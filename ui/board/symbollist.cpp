// A list of the stock table's symbols, drawn narrow and kept in view on a scrolled board.
#include "ui/board/symbollist.h"

#include <QListWidget>

#include "market/stocktable.h"
#include "ui/board/boardcolumn.h"
#include "ui/board/bringintoview.h"
#include "ui/board/narrowrowdelegate.h"
#include "ui/shared/boardcolours.h"

namespace cashvale::ui {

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

}  // namespace cashvale::ui
