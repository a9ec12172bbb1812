// Every note and question the game shows, by name, with its English pattern.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cashvale {

enum class messageid {
  welcome,
  lastday,
  objective1,
  objective2,
  objective3,
  noobjective,
  promotion1,
  promotion2,
  gameover,
  victory,
  loanalready,
  loanpoorcredit,  // %1: the loan
  loanlargest,     // %1: the loan
  noloan,
  repaymentshortfall,  // %1: the repayment
  repaymentquestion,   // %1: the repayment
  nopricetobuy,
  notenoughmoney,
  quitquestion,
  newgamequestion,
  clearscoresquestion,
  clearstatisticsquestion,
  invalidname,
  // A refused save. %1: the file name; then %2 the record, %3 the value.
  savenotwhole,
  savetoolarge,
  savetoolong,
  saveunkeepable,
  savenofolder,
  savefileerror,  // %2: the system's reason
  // %2: the link or the temporary file in the way.
  savelinkrefused,
  savetemporaryforeign,
  savetemporaryodd,
  savetemporarylinked,
  saveanothercopy,
  savenotregular,
  // A refused load. %1: the file name; then %2 the record, %3 the type code.
  loadtooshort,
  loadunknowntype,
  loadcutoff,
  loadnotanumber,
  loadnegativeholding,
  loadnodaysleft,
  loadnotagame,
  loadnosuchfile,
  loadfileerror,       // %2: the system's reason
  loadtoolargenumber,  // %2: the record
  loadlinkrefused,     // %2: the link
  loadnotregular,
};

// The context under which the window side looks the patterns up for translation.
inline constexpr const char* messagecontext = "messages";

// The English pattern: the text with %1, %2... where the arguments go, lines
// joined by CR LF.
std::string_view englishpattern(messageid id);

// How many arguments the pattern takes (its highest %n).
int argumentcount(messageid id);

// Every message, in declaration order.
std::span<const messageid> allmessageids();

// The pattern with each %n replaced by the n-th argument, in one pass, so that
// an argument's own "%1" stays as it is. A %n with no argument stays too.
std::string fillpattern(std::string_view pattern, const std::vector<std::string>& arguments);

}  // namespace cashvale
