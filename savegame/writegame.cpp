// Saving: the records are laid over the old file's bytes and the file is replaced as a whole.
#include "savegame/writegame.h"

#include <string>

#include "savegame/fileaccess.h"
#include "savegame/filenotes.h"
#include "savegame/nametext.h"
#include "savegame/savedgame.h"

namespace cashvale {

namespace {

message refusal(const savefault& fault, const std::string& name) {
  const std::string record = std::to_string(fault.record);
  switch (fault.problem) {
    case saveproblem::notwhole:
      return {messageid::savenotwhole, {name, record, fault.text}};
    case saveproblem::toolarge:
      return {messageid::savetoolarge, {name, record, fault.text}};
    case saveproblem::toolong:
      return {messageid::savetoolong, {name, record}};
  }
  return {messageid::saveunkeepable, {name}};
}

}  // namespace

bool writegame(const gamestate& state, const std::filesystem::path& name, messages& out,
               std::chrono::milliseconds othersave) {
  const savedgame game = savedgameof(state);
  // A file the game could not load back is not written at all.
  if (const auto fault = unsavable(game)) {
    out.shownote(refusal(*fault, shownname(name.string())));
    return false;
  }
  const auto layout = [&game](bytes head) { return layoutgame(game, std::move(head)); };
  const auto error = replacefile(name, gameheadlength, layout, linkrule::askernel, othersave);
  if (!error) return true;
  out.shownote(savefailure(name, *error));
  return false;
}

}  // namespace cashvale
