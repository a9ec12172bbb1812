// The English wording of every note and question.
#include <algorithm>
#include <array>
#include <utility>

#include "market/messages.h"

// Marks a pattern for the translators' tools (lupdate reads it as
// QT_TRANSLATE_NOOP); in the program it is just the text.
#define CASHVALE_MESSAGE(context, text) text

namespace cashvale {

namespace {

struct pattern {
  messageid id;
  std::string_view english;
};

// clang-format off
constexpr std::array patterns{
    //: The note at the start of every game. The first three lines are centred with blanks.
    pattern{messageid::welcome, CASHVALE_MESSAGE("messages",
        "                                      Welcome to Ca$hvale\r\n"
        "                                                 Version 1.1\r\n"
        "                                     Created By: Quorvane\r\n"
        "\r\n"
        "You are a ca$hvale investor.  You now need to prove yourslef.  Aquire a loan from the bank, and make "
        "$2000 dolars after paying back your loan. You have 100 days.")},
    pattern{messageid::lastday, CASHVALE_MESSAGE("messages",
        "You only have 1 day left be sure you have enouph money in cash to meet your objective.")},
    pattern{messageid::objective1, CASHVALE_MESSAGE("messages",
        "Your objective is to get $2000 in cash, after paying back your loan, to prove yourself.  You will have 100 "
        "days.")},
    pattern{messageid::objective2, CASHVALE_MESSAGE("messages",
        "Your objective is to get $10000 in cash, after paying back your loan, for your new car.  You will have 150 "
        "days.")},
    pattern{messageid::objective3, CASHVALE_MESSAGE("messages",
        "Your objective is to get $50000 in cash, after paying back your loan, for your a downpayment on your new "
        "house.  You will have 200 days.")},
    //: The objective of a level the game does not know; never reached in play.
    pattern{messageid::noobjective, CASHVALE_MESSAGE("messages", "Your objective is to ")},
    pattern{messageid::promotion1, CASHVALE_MESSAGE("messages",
        "Congratulations you have met objective #1\r\n"
        "You now must make $10,000 for a new car.  You will have 150 days.")},
    pattern{messageid::promotion2, CASHVALE_MESSAGE("messages",
        "Congratulations you have met objective #2\r\n"
        "You now must make $50,000 for a downpayment on your new house. You will have 200 days.")},
    pattern{messageid::gameover, CASHVALE_MESSAGE("messages",
        "Sorry you have not met your objective.\r\nGAME OVER\r\n\r\nDo you wish to play again?")},
    pattern{messageid::victory, CASHVALE_MESSAGE("messages",
        "Congratualtions you have beaten this version of Ca$hvale!!!  Check for a new version with more levels.")},
    pattern{messageid::loanalready, CASHVALE_MESSAGE("messages",
        "You already have a loan. You have to pay back your first loan before you can get another.")},
    //: %1 is the loan in dollars, digits only.
    pattern{messageid::loanpoorcredit, CASHVALE_MESSAGE("messages",
        "Because of your poor credit you can only be authorised for a $%1 loan.\r\n"
        "Remember to pay it back before your days run out.")},
    //: %1 is the loan in dollars, digits only.
    pattern{messageid::loanlargest, CASHVALE_MESSAGE("messages",
        "The largest loan you qualify for is $%1\r\n"
        "Remember to pay it back before your days run out.")},
    pattern{messageid::noloan, CASHVALE_MESSAGE("messages", "You dont have a loan to pay back.")},
    //: %1 is the repayment in dollars, digits only.
    pattern{messageid::repaymentshortfall, CASHVALE_MESSAGE("messages",
        "You don't have enouph money to pay back you loan with intrest ($%1).")},
    //: %1 is the repayment in dollars, digits only.
    pattern{messageid::repaymentquestion, CASHVALE_MESSAGE("messages",
        "After intrest you owe the bank $%1\r\nAre you ready to pay back your loan?")},
    pattern{messageid::nopricetobuy, CASHVALE_MESSAGE("messages", "This stock has no price to buy at.")},
    pattern{messageid::notenoughmoney, CASHVALE_MESSAGE("messages", "You don't have enouph money.")},
    pattern{messageid::quitquestion, CASHVALE_MESSAGE("messages", "Are you sure you want to quit?")},
    pattern{messageid::newgamequestion, CASHVALE_MESSAGE("messages", "Are you sure you want to start a new game?")},
    //: Asked in the high-score window before the ten best games are emptied.
    pattern{messageid::clearscoresquestion, CASHVALE_MESSAGE("messages",
        "Are you sure you want to clear the high scores? The statistics stay.")},
    //: Asked in the high-score window before the statistics are set back to no games.
    pattern{messageid::clearstatisticsquestion, CASHVALE_MESSAGE("messages",
        "Are you sure you want to clear the statistics? The high scores stay.")},
    //: A file name the save or load window cannot use.
    pattern{messageid::invalidname, CASHVALE_MESSAGE("messages", "Invalid File Name")},
    //: %1 is the file name, %2 a record number, %3 the value.
    pattern{messageid::savenotwhole, CASHVALE_MESSAGE("messages",
        "Cannot save \"%1\": record %2 would hold %3, which is not a whole number.")},
    //: %1 is the file name, %2 a record number, %3 the value.
    pattern{messageid::savetoolarge, CASHVALE_MESSAGE("messages",
        "Cannot save \"%1\": record %2 would hold %3, too large to save exactly.")},
    //: %1 is the file name, %2 a record number.
    pattern{messageid::savetoolong, CASHVALE_MESSAGE("messages",
        "Cannot save \"%1\": the value of record %2 is too long for it.")},
    //: %1 is the file name.
    pattern{messageid::saveunkeepable, CASHVALE_MESSAGE("messages",
        "Cannot save \"%1\": the game holds a value the file cannot keep.")},
    //: %1 is the file name.
    pattern{messageid::savenofolder, CASHVALE_MESSAGE("messages",
        "Cannot save \"%1\": the folder does not exist.")},
    //: %1 is the file name, %2 the system's reason, in lower case.
    pattern{messageid::savefileerror, CASHVALE_MESSAGE("messages", "Cannot save \"%1\": %2.")},
    //: %1 is the file name, %2 the link.
    pattern{messageid::savelinkrefused, CASHVALE_MESSAGE("messages",
        "Cannot save \"%1\": \"%2\" is a link that another user made in a shared folder, and it is not followed.")},
    //: %1 is the file name, %2 the name of the temporary file the save writes first.
    pattern{messageid::savetemporaryforeign, CASHVALE_MESSAGE("messages",
        "Cannot save \"%1\": its temporary file \"%2\" belongs to another user.")},
    //: %1 is the file name, %2 the name of the temporary file the save writes first.
    pattern{messageid::savetemporaryodd, CASHVALE_MESSAGE("messages",
        "Cannot save \"%1\": its temporary file's name \"%2\" is taken by something that is not a regular file.")},
    //: %1 is the file name, %2 the name of the temporary file the save writes first.
    pattern{messageid::savetemporarylinked, CASHVALE_MESSAGE("messages",
        "Cannot save \"%1\": its temporary file \"%2\" has another name too.")},
    //: %1 is the file name.
    pattern{messageid::saveanothercopy, CASHVALE_MESSAGE("messages",
        "Cannot save \"%1\": another copy of the game is saving it.")},
    //: %1 is the file name: a device, a pipe or the like.
    pattern{messageid::savenotregular, CASHVALE_MESSAGE("messages", "Cannot save \"%1\": it is not a regular file.")},
    //: %1 is the file name.
    pattern{messageid::loadtooshort, CASHVALE_MESSAGE("messages",
        "Cannot load \"%1\": the file is too short to hold a saved game.")},
    //: %1 is the file name, %2 a record number, %3 a number.
    pattern{messageid::loadunknowntype, CASHVALE_MESSAGE("messages",
        "Cannot load \"%1\": record %2 holds a value of unknown type %3.")},
    //: %1 is the file name, %2 a record number.
    pattern{messageid::loadcutoff, CASHVALE_MESSAGE("messages",
        "Cannot load \"%1\": the value in record %2 is cut off.")},
    //: %1 is the file name, %2 a record number.
    pattern{messageid::loadnotanumber, CASHVALE_MESSAGE("messages",
        "Cannot load \"%1\": record %2 does not hold a whole number.")},
    //: %1 is the file name, %2 a record number.
    pattern{messageid::loadnegativeholding, CASHVALE_MESSAGE("messages",
        "Cannot load \"%1\": record %2 holds fewer than 0 shares.")},
    //: %1 is the file name.
    pattern{messageid::loadnodaysleft, CASHVALE_MESSAGE("messages",
        "Cannot load \"%1\": the day count is below 1.")},
    //: %1 is the file name.
    pattern{messageid::loadnotagame, CASHVALE_MESSAGE("messages",
        "Cannot load \"%1\": it is not a saved game.")},
    //: %1 is the file name.
    pattern{messageid::loadnosuchfile, CASHVALE_MESSAGE("messages",
        "Cannot load \"%1\": there is no such file.")},
    //: %1 is the file name, %2 the system's reason, in lower case.
    pattern{messageid::loadfileerror, CASHVALE_MESSAGE("messages", "Cannot load \"%1\": %2.")},
    //: %1 is the file name, %2 a record number.
    pattern{messageid::loadtoolargenumber, CASHVALE_MESSAGE("messages",
        "Cannot load \"%1\": record %2 holds a whole number too large to load exactly.")},
    //: %1 is the file name, %2 the link.
    pattern{messageid::loadlinkrefused, CASHVALE_MESSAGE("messages",
        "Cannot load \"%1\": \"%2\" is a link that another user made in a shared folder, and it is not followed.")},
    //: %1 is the file name: a device, a pipe or the like.
    pattern{messageid::loadnotregular, CASHVALE_MESSAGE("messages", "Cannot load \"%1\": it is not a regular file.")},
};
// clang-format on

constexpr std::array ids = [] {
  std::array<messageid, patterns.size()> all{};
  for (std::size_t i = 0; i < patterns.size(); ++i) all[i] = patterns[i].id;
  return all;
}();

// The table is in declaration order, so an id is its own index.
constexpr bool inorder = [] {
  for (std::size_t i = 0; i < patterns.size(); ++i)
    if (static_cast<std::size_t>(patterns[i].id) != i) return false;
  return true;
}();
static_assert(inorder && patterns.back().id == messageid::loadnotregular, "one pattern per message, in order");

}  // namespace

std::string_view englishpattern(messageid id) { return patterns.at(static_cast<std::size_t>(id)).english; }

int argumentcount(messageid id) {
  const std::string_view text = englishpattern(id);
  int highest = 0;
  for (std::size_t at = 0; at + 1 < text.size(); ++at)
    if (text[at] == '%' && text[at + 1] >= '1' && text[at + 1] <= '9') highest = std::max(highest, text[at + 1] - '0');
  return highest;
}

std::span<const messageid> allmessageids() { return ids; }

std::string fillpattern(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char c = pattern[at];
    if (c == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9') {
      const std::size_t n = static_cast<std::size_t>(pattern[at + 1] - '1');
      if (n < arguments.size()) {
        text += arguments[n];
        ++at;
        continue;
      }
    }
    text += c;
  }
  return text;
}

std::string englishtext(const message& said) { return fillpattern(englishpattern(said.id), said.arguments); }

}  // namespace cashvale
