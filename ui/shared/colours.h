// Giving a widget its colours: one palette change for every window, and a text in a colour.
#pragma once

#include <QColor>
#include <QPalette>
#include <initializer_list>

class QFont;
class QLabel;
class QString;
class QWidget;

namespace cashvale::ui {

struct colourrole {
  QPalette::ColorRole role;
  QColor colour;
};

// Sets these roles of the widget's palette, in every state of its window (active, inactive, disabled).
void setcolours(QWidget* widget, std::initializer_list<colourrole> colours);

// A label showing the text in this face and colour.
QLabel* colouredlabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour);

}  // namespace cashvale::ui
