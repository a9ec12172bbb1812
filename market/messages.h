// How the rules speak to the player: modal notes and yes/no questions.
#pragma once

#include <string>
#include <vector>

#include "market/messageid.h"

namespace cashvale {

// What the rules say: which message, and the values that fill its places
// (%1, %2... in its pattern), already written out as text. The window side
// turns it into the player's language; englishtext() gives the game's own
// English wording.
struct message {
  messageid id;
  std::vector<std::string> arguments;

  bool operator==(const message&) const = default;
};

class messages {
 public:
  virtual ~messages() = default;
  // A modal note with one OK button; returns once the player has dismissed it.
  virtual void shownote(const message& note) = 0;
  // A modal Yes/No question; true only for Yes.
  virtual bool askyesno(const message& question) = 0;
};

// The English text of a message, lines joined by CR LF.
std::string englishtext(const message& said);

}  // namespace cashvale
