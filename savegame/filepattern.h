// Which file names the file list's pattern takes in.
#pragma once

#include <string_view>

namespace cashvale {

// Whether the name matches one of the patterns. Patterns are separated by ";"
// and the blanks around each are ignored. "*" stands for any run of
// characters, "?" for any one (a UTF-8 character, or one byte that is not
// part of one); letters match in either case (A to Z only, the rest byte for
// byte). A name without a "." also matches as if it ended in one, so
// "*.*" takes in every name and "*." the names without an extension. Names
// that start with a "." are names like any other.
bool matchespatterns(std::string_view name, std::string_view patterns);

}  // namespace cashvale
