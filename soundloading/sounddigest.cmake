# Writes the SHA-256 digest of the sound module the build made into a source
# file of the program, which checks the module against it before loading it.
#   cmake -DMODULE=path -DOUTPUT=path -P sounddigest.cmake
file(SHA256 "${MODULE}" digest)
set(text "// Made by the build from the sound module's bytes.\n#include \"soundloading/sounddigest.h\"\n\nnamespace cashvale::soundloading {\n\nconst char soundmoduledigest[] = \"${digest}\";\n\n}  // namespace cashvale::soundloading\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
