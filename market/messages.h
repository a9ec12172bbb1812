// How the rules speak to the player: modal notes and yes/no questions.
#pragma once

#include <string_view>

namespace cashvale {

class messages {
 public:
  virtual ~messages() = default;
  // A modal note with one OK button; returns once the player has dismissed it.
  virtual void shownote(std::string_view text) = 0;
  // A modal Yes/No question; true only for Yes.
  virtual bool askyesno(std::string_view text) = 0;
};

}  // namespace cashvale
