// The rules' notes and questions in the player's language.
#pragma once

#include <QString>

#include "market/messages.h"

namespace cashvale::ui {

// The message as the player reads it: translated with its arguments in place
// when a translation is loaded for it, else the game's English text. Line
// breaks are plain line feeds.
QString messagetext(const message& said);

// The translation of the message's pattern, or an empty string when none is loaded.
QString translatedpattern(messageid id);

}  // namespace cashvale::ui
