// Loading: every record is read and checked before the state is touched.
#include "savegame/readgame.h"

#include <cerrno>
#include <string>

#include "savegame/fileaccess.h"
#include "savegame/savedgame.h"

namespace cashvale {
namespace {

std::string describe(const gamefault& fault) {
  const std::string record = "record " + std::to_string(fault.record);
  switch (fault.problem) {
    case gameproblem::tooshort:
      return "the file is too short to hold a saved game";
    case gameproblem::unknowntype:
      return record + " holds a value of unknown type " + std::to_string(fault.code);
    case gameproblem::cutoff:
      return "the value in " + record + " is cut off";
    case gameproblem::notanumber:
      return record + " does not hold a whole number";
    case gameproblem::toolargenumber:
      return record + " holds a whole number too large to load exactly";
    case gameproblem::negativeholding:
      return record + " holds fewer than 0 shares";
    case gameproblem::nodaysleft:
      return "the day count is below 1";
  }
  return "it is not a saved game";
}

void refuse(messages& out, std::string_view name, const std::string& why) {
  out.shownote("Cannot load \"" + std::string(name) + "\": " + why + ".");
}

}  // namespace

bool readgamefrom(gamestate& state, std::span<const std::uint8_t> content, std::string_view name, messages& out) {
  const auto decoded = decodegame(content);
  if (const auto* fault = std::get_if<gamefault>(&decoded)) {
    refuse(out, name, describe(*fault));
    return false;
  }
  loadinto(std::get<savedgame>(decoded), state);
  return true;
}

bool readgame(gamestate& state, const std::filesystem::path& name, messages& out) {
  bytes content;
  if (const auto error = readfilehead(name, gameheadlength, content)) {
    refuse(out, name.string(), error->errnum == ENOENT ? "there is no such file" : error->describe());
    return false;
  }
  return readgamefrom(state, content, name.string(), out);
}

}  // namespace cashvale
