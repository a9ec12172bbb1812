// Which message a failed file operation shows.
#include "savegame/filenotes.h"

#include <cerrno>

#include "savegame/nametext.h"

namespace cashvale {

message savefailure(const std::filesystem::path& name, const fileerror& error) {
  const std::string file = shownname(name.string()), about = shownname(error.about.string());
  using why = fileerror::refusal;
  switch (error.refused) {
    case why::foreignlink:
      return {messageid::savelinkrefused, {file, about}};
    case why::foreigntemporary:
      return {messageid::savetemporaryforeign, {file, about}};
    case why::oddtemporary:
      return {messageid::savetemporaryodd, {file, about}};
    case why::linkedtemporary:
      return {messageid::savetemporarylinked, {file, about}};
    case why::anothersave:
      return {messageid::saveanothercopy, {file}};
    case why::nofolder:
      return {messageid::savenofolder, {file}};
    case why::replacedmeanwhile:  // these say their reason themselves
    case why::notwholeinplace:
    case why::linknotfollowed:
    case why::none:
      break;
  }
  if (error.notregular) return {messageid::savenotregular, {file}};
  return {messageid::savefileerror, {file, error.describe()}};
}

message loadfailure(const std::filesystem::path& name, const fileerror& error) {
  const std::string file = shownname(name.string());
  if (error.errnum == ENOENT) return {messageid::loadnosuchfile, {file}};
  if (error.refused == fileerror::refusal::foreignlink)
    return {messageid::loadlinkrefused, {file, shownname(error.about.string())}};
  if (error.refused == fileerror::refusal::none && error.notregular) return {messageid::loadnotregular, {file}};
  return {messageid::loadfileerror, {file, error.describe()}};
}

}  // namespace cashvale
