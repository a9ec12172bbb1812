// Window-manager hints Qt has no API for.
#pragma once

#include <optional>

class QWidget;

namespace cashvale::ui {

// Asks the window manager to leave the window out of the task bar. Works on
// X11 with an EWMH window manager; returns false where it cannot be asked.
bool leaveoutoftaskbar(QWidget* window);

// Lists the window in the task bar or leaves it out, the same way.
bool settaskbarentry(QWidget* window, bool listed);

// Whether a window manager runs on the X screen, as an EWMH one says on the root window;
// nothing where the platform is not X11.
std::optional<bool> windowmanagerruns();

}  // namespace cashvale::ui
