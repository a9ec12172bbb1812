// The board's labels: the column headers and the status panel's captions.
#pragma once

#include <QString>

#include "ui/board/boardlayout.h"

class QLabel;
class QWidget;

namespace cashvale::ui {

// A column header: white, boxed, bold and centred.
QLabel* makeheader(QWidget* parent, const QString& text, const twipsplace& place);

// A status text on the teal background.
QLabel* makestatus(QWidget* parent, const QString& text, const twipsplace& place, const statuslook& look);

}  // namespace cashvale::ui
