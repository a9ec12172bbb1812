// The game's modal message boxes: a note with OK, a question with Yes and No.
#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "market/messages.h"

class QWidget;

namespace cashvale::ui {

// The title of every message box.
inline constexpr const char* boxtitle = "ca$hvale";

// A game text for display, read in the system's encoding (file names): its CR
// LF line breaks become plain line feeds.
QString displaytext(std::string_view text);

// Activates the window again after a box or side window over it has closed.
void givefocusback(QWidget* window);

// The text as rich text whose lines that start with a run of blanks are centred by the box's
// layout instead, or nothing when no line does.
std::optional<QString> centredbylayout(const QString& text);

// Both return only once the player has answered.
void shownotebox(QWidget* parent, std::string_view text);
bool askyesnobox(QWidget* parent, std::string_view text);
// The same for a rule's message, in the player's language.
void shownotebox(QWidget* parent, const message& note);
bool askyesnobox(QWidget* parent, const message& question);

}  // namespace cashvale::ui
