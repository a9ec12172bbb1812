// The two tunes the rules ask for; playing them never blocks.
#pragma once

namespace cashvale {

class tunes {
 public:
  virtual ~tunes() = default;
  virtual void playmain() = 0;
  virtual void playvictory() = 0;
};

}  // namespace cashvale
