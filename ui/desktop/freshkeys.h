// Windows that answer only keys pressed while they are open.
#pragma once

class QWidget;

namespace cashvale::ui {

// The window and everything in it ignore the auto-repeat of a key that was
// already down when the window opened or became active: only a fresh press, and
// its own repeats, reach them. Holding Enter on the board then never answers a
// note, a question or a dialog unseen. The watch ends with the window.
void answerfreshkeysonly(QWidget* window);

}  // namespace cashvale::ui
