// How the rules speak to the player: message boxes and the two tunes.
#pragma once

#include <string_view>

namespace cashvale {

class notices {
 public:
  virtual ~notices() = default;
  // A modal note with one OK button; returns once the player has dismissed it.
  virtual void shownote(std::string_view text) = 0;
  // A modal Yes/No question; true only for Yes.
  virtual bool askyesno(std::string_view text) = 0;
  // Start a tune without waiting for it.
  virtual void playmain() = 0;
  virtual void playvictory() = 0;
};

}  // namespace cashvale
