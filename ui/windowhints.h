// Window-manager hints Qt has no API for.
#pragma once

class QWidget;

namespace cashvale::ui {

// Asks the window manager to leave the window out of the task bar. Works on
// X11 with an EWMH window manager; returns false where it cannot be asked.
bool leaveoutoftaskbar(QWidget* window);

// Lists the window in the task bar or leaves it out, the same way.
bool settaskbarentry(QWidget* window, bool listed);

}  // namespace cashvale::ui
