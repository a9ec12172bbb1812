// The board scrolls in the nearest scroll area above the widget.
#include "ui/board/bringintoview.h"

#include <QScrollArea>
#include <QWidget>

namespace cashvale::ui {

void bringintoview(QWidget* widget, const QRect& area) {
  for (QWidget* above = widget->parentWidget(); above; above = above->parentWidget())
    if (auto* scroller = qobject_cast<QScrollArea*>(above); scroller && scroller->widget()) {
      const QRect shown(widget->mapTo(scroller->widget(), area.topLeft()), area.size());
      scroller->ensureVisible(shown.center().x(), shown.center().y(), shown.width() / 2 + 2, shown.height() / 2 + 2);
      return;
    }
}

}  // namespace cashvale::ui
