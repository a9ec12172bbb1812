// A palette set role by role leaves the rest as the style gives them.
#include "ui/shared/colours.h"

#include <QLabel>

namespace cashvale::ui {

void setcolours(QWidget* widget, std::initializer_list<colourrole> colours) {
  QPalette palette = widget->palette();
  for (const colourrole& each : colours) palette.setColor(each.role, each.colour);
  widget->setPalette(palette);
}

QLabel* colouredlabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  setcolours(label, {{QPalette::WindowText, colour}});
  return label;
}

}  // namespace cashvale::ui
