// Notices that show nothing, play nothing and answer No, for measuring the rules alone.
#pragma once

#include "market/notices.h"

namespace cashvale::testing {

class silentnotices : public notices {
 public:
  void shownote(std::string_view) override {}
  bool askyesno(std::string_view) override { return false; }
  void playmain() override {}
  void playvictory() override {}
};

}  // namespace cashvale::testing
