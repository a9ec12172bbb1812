// Bringing a window the player just opened to the front, with the keys.
#pragma once

class QWidget;

namespace cashvale::ui {

// Raises the window and asks for the keys; until the window manager has given
// them, for a second at most, asks again whenever the window is not active. A
// window manager that keeps a window opened by a click below the window
// clicked, or the board taking the keys back after a note, would else leave
// it behind the board with the keys elsewhere. Once the window has been
// active the player decides: a click elsewhere is not undone.
void bringtofront(QWidget* window);

// True while bringtofront still waits for the window to become active.
bool comingtofront(const QWidget* window);

}  // namespace cashvale::ui
