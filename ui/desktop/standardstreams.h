// The three standard streams, made safe to write to before anything else opens a file.
#pragma once

namespace cashvale::ui {

// Opens /dev/null on any of descriptors 0, 1 and 2 that is closed. Otherwise
// the first file or connection the program opens takes that number, and the
// program's own lines and the toolkit's warnings are written into it.
void openclosedstandardstreams();

}  // namespace cashvale::ui
