// Saving: the records are laid over the old file's bytes and the file is replaced as a whole.
#include "savegame/writegame.h"

#include <cerrno>
#include <string>

#include "savegame/fileaccess.h"
#include "savegame/savedgame.h"

namespace cashvale {

bool writegame(const gamestate& state, const std::filesystem::path& name, messages& out) {
  const savedgame game = savedgameof(state);
  const auto error =
      replacefile(name, gameheadlength, [&game](bytes head) { return layoutgame(game, std::move(head)); });
  if (!error) return true;
  // The new file is made in the name's folder first, so a missing name there
  // means the folder itself is missing.
  const std::string why = error->errnum == ENOENT ? "the folder does not exist" : error->describe();
  out.shownote("Cannot save \"" + name.string() + "\": " + why + ".");
  return false;
}

}  // namespace cashvale
