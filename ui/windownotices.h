// The notices of the running program: real message boxes and the tune player.
#pragma once

#include <functional>

#include "market/notices.h"

namespace cashvale::ui {

class windownotices : public notices {
 public:
  // The tunes are started through these; either may be empty for silence.
  windownotices(std::function<void()> playmain, std::function<void()> playvictory);

  void shownote(std::string_view text) override;
  bool askyesno(std::string_view text) override;
  void playmain() override;
  void playvictory() override;

 private:
  std::function<void()> playmain_;
  std::function<void()> playvictory_;
};

}  // namespace cashvale::ui
