// The messages of the running program: real message boxes over the active window.
#pragma once

#include "market/messages.h"

namespace cashvale::ui {

class windowmessages : public messages {
 public:
  void shownote(std::string_view text) override;
  bool askyesno(std::string_view text) override;
};

}  // namespace cashvale::ui
