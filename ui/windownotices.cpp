// Boxes go over whichever window of the game is active.
#include "ui/windownotices.h"

#include <QApplication>

#include "ui/messageboxes.h"

namespace cashvale::ui {

windownotices::windownotices(std::function<void()> playmain, std::function<void()> playvictory)
    : playmain_(std::move(playmain)), playvictory_(std::move(playvictory)) {}

// QApplication::activeWindow() is null while no window of the program is active, so shownotebox
// can be handed null here.
void windownotices::shownote(std::string_view text) { shownotebox(QApplication::activeWindow(), text); }

bool windownotices::askyesno(std::string_view text) { return askyesnobox(QApplication::activeWindow(), text); }

void windownotices::playmain() {
  // Calling an empty std::function throws std::bad_function_call; this test makes an empty one
  // mean silence instead.
  if (playmain_) playmain_();
}

void windownotices::playvictory() {
  if (playvictory_) playvictory_();
}

}  // namespace cashvale::ui
