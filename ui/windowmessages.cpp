// Boxes go over whichever window of the game is active.
#include "ui/windowmessages.h"

#include <QApplication>

#include "ui/messageboxes.h"

namespace cashvale::ui {

void windowmessages::shownote(std::string_view text) { shownotebox(QApplication::activeWindow(), text); }

bool windowmessages::askyesno(std::string_view text) { return askyesnobox(QApplication::activeWindow(), text); }

}  // namespace cashvale::ui
