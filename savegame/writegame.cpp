// Saving: the records are laid over the old file's bytes and the file is replaced as a whole.
#include "savegame/writegame.h"

#include <string>

#include "savegame/fileaccess.h"
#include "savegame/savedgame.h"

namespace cashvale {

namespace {

std::string describe(const savefault& fault) {
  const std::string record = "record " + std::to_string(fault.record);
  switch (fault.problem) {
    case saveproblem::notwhole:
      return record + " would hold " + fault.text + ", which is not a whole number";
    case saveproblem::toolarge:
      return record + " would hold " + fault.text + ", too large to save exactly";
    case saveproblem::toolong:
      return "the value of " + record + " is too long for it";
  }
  return "the game holds a value the file cannot keep";
}

}  // namespace

bool writegame(const gamestate& state, const std::filesystem::path& name, messages& out) {
  const savedgame game = savedgameof(state);
  // A file the game could not load back is not written at all.
  if (const auto fault = unsavable(game)) {
    out.shownote("Cannot save \"" + name.string() + "\": " + describe(*fault) + ".");
    return false;
  }
  const auto error =
      replacefile(name, gameheadlength, [&game](bytes head) { return layoutgame(game, std::move(head)); });
  if (!error) return true;
  out.shownote("Cannot save \"" + name.string() + "\": " + error->describe() + ".");
  return false;
}

}  // namespace cashvale
