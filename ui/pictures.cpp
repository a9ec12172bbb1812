// Placeholder pictures until the artwork is in.
#include "ui/pictures.h"

namespace cashvale::ui {

QIcon programicon() { return QIcon(); }
QIcon nextdaypicture() { return QIcon(); }

}  // namespace cashvale::ui
