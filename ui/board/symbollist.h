// The board's Sell and Buy lists.
#pragma once

#include <QString>

#include "ui/shared/twips.h"

class QListWidget;
class QWidget;

namespace cashvale::ui {

// A navy single-selection list holding the thirty symbols in row order, its rows as tall as the columns' lines.
QListWidget* makesymbollist(QWidget* parent, const QString& name, const twipsplace& place);

}  // namespace cashvale::ui
