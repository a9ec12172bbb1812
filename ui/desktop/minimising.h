// Minimising that never loses the game: some window managers (openbox) draw a minimise button on every
// window, whatever the hints ask, and minimise a dialog's owner with it.
#pragma once

class QWidget;

namespace cashvale::ui {

// A dialog, side window or box of the board comes back at once when the window manager minimises
// it alone. Minimised with the board, it stays with the board and comes back when the board does.
// A window without an owner has a task-bar entry of its own, and is left alone.
void refuseminimising(QWidget* window);

// The board is left out of the task bar; minimised, it is listed there, so that the task bar or
// Alt+Tab can bring it back, and it leaves again once it is back.
void listwhileminimised(QWidget* board);

}  // namespace cashvale::ui
