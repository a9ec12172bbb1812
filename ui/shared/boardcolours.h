// The board's teal and navy, which the price history and the high-score table wear too.
#pragma once

#include <QColor>

class QWidget;

namespace cashvale::ui {

inline const QColor teal(0, 128, 128);
inline const QColor navy(0, 0, 128);

// White text on navy, in every state of the window.
void paintnavy(QWidget* widget);

}  // namespace cashvale::ui
