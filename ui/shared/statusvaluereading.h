// How a status value reads to a screen reader.
#pragma once

namespace cashvale::ui {

// From now on every status value reads as a read-only text whose one line is its whole text. Qt's own
// line-edit reading gives each character an empty run of text attributes, and a screen reader that joins
// the runs then drops the last character of the value. Called once or more, it takes effect once.
void readstatusvalues();

}  // namespace cashvale::ui
