// Who is playing, as the system's account database names them.
#pragma once

#include <string>

namespace cashvale {

// The account's full name (the first field of its GECOS entry, with "&" read
// as the capitalised login name), else the login name, else "Player".
std::string playername();

}  // namespace cashvale
