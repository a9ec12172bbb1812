// The one way a window closes by a key.
#pragma once

#include <Qt>
#include <initializer_list>

class QWidget;

namespace cashvale::ui {

// Escape, or each of the keys given, closes the window as its close box does: pressed with no
// modifier (a keypad's Enter too) wherever in the window the keys are, and left to the widget
// with the focus where that takes it.
void closeonkeys(QWidget* window, std::initializer_list<Qt::Key> keys = {Qt::Key_Escape});

}  // namespace cashvale::ui
