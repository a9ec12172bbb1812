// Loading: every record is read and checked before the state is touched.
#include "savegame/readgame.h"

#include <string>

#include "savegame/fileaccess.h"
#include "savegame/filenotes.h"
#include "savegame/nametext.h"
#include "savegame/savedgame.h"

namespace cashvale {
namespace {

// Loads a game in two steps: decodegame turns the bytes into either a savedgame or a gamefault,
// and only a savedgame goes on to loadinto. readgame fetches the bytes and leaves the rest to
// readgamefrom. A failure in either shows one note and returns before the state is passed on.
message refusal(const gamefault& fault, std::string_view name) {
  const std::string file(name);
  const std::string record = std::to_string(fault.record);
  switch (fault.problem) {
    case gameproblem::tooshort:
      return {messageid::loadtooshort, {file}};
    case gameproblem::unknowntype:
      return {messageid::loadunknowntype, {file, record, std::to_string(fault.code)}};
    case gameproblem::cutoff:
      return {messageid::loadcutoff, {file, record}};
    case gameproblem::notanumber:
      return {messageid::loadnotanumber, {file, record}};
    case gameproblem::toolargenumber:
      return {messageid::loadtoolargenumber, {file, record}};
    case gameproblem::negativeholding:
      return {messageid::loadnegativeholding, {file, record}};
    case gameproblem::nodaysleft:
      return {messageid::loadnodaysleft, {file}};
  }
  // Takes a problem that none of the cases lists, so a note comes back for every value.
  return {messageid::loadnotagame, {file}};
}

}  // namespace

bool readgamefrom(gamestate& state, std::span<const std::uint8_t> content, std::string_view name, messages& out) {
  const auto decoded = decodegame(content);
  if (const auto* fault = std::get_if<gamefault>(&decoded)) {
    out.shownote(refusal(*fault, name));
    return false;
  }
  // std::get would throw if decoded held a fault; the return above rules that out.
  loadinto(std::get<savedgame>(decoded), state);
  return true;
}

bool readgame(gamestate& state, const std::filesystem::path& name, messages& out) {
  bytes content;
  if (const auto error = readfilehead(name, gameheadlength, content)) {
    out.shownote(loadfailure(name, *error));
    return false;
  }
  return readgamefrom(state, content, shownname(name.string()), out);
}

}  // namespace cashvale
