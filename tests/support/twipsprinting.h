// Lets a failed comparison of two lengths in twips print them as counts of twips.
#pragma once

#include <ostream>

#include "ui/shared/twips.h"

namespace cashvale::ui {

inline void PrintTo(const twips& length, std::ostream* out) { *out << length.count() << " twips"; }

}  // namespace cashvale::ui
