// The digest of the sound module this build made.
#pragma once

namespace cashvale::soundloading {

// SHA-256 of the module's bytes, in lower-case hexadecimal.
extern const char soundmoduledigest[];

}  // namespace cashvale::soundloading
