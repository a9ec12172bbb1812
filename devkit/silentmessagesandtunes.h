// Messages and tunes that show nothing, play nothing and answer No, for measuring the rules alone.
#pragma once

#include "market/messages.h"
#include "market/tunes.h"

namespace cashvale::testkit {

class silentmessagesandtunes : public messages, public tunes {
 public:
  void shownote(const message&) override {}
  bool askyesno(const message&) override { return false; }
  void playmain() override {}
  void playvictory() override {}
};

}  // namespace cashvale::testkit
