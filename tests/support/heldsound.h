// The sound choice in a plain flag, for the windows a test makes without a tune player.
#pragma once

#include "ui/shared/soundsetting.h"

namespace cashvale::testkit {

class heldsound : public ui::soundswitch {
 public:
  bool soundon() const override { return on_; }
  void setsound(bool on) override { on_ = on; }

 private:
  bool on_ = true;
};

}  // namespace cashvale::testkit
