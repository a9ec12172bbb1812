// Navy as the board's columns and lists show it.
#include "ui/shared/boardcolours.h"

#include "ui/shared/colours.h"

namespace cashvale::ui {

void paintnavy(QWidget* widget) { setcolours(widget, {{QPalette::Base, navy}, {QPalette::Text, Qt::white}}); }

}  // namespace cashvale::ui
