// The two requests the game makes of its tune player, as an interface the
// program can reach across the sound module it loads when it needs it.
#pragma once

namespace cashvale::sound {

class tunes {
 public:
  virtual ~tunes() = default;
  virtual void playmain() = 0;
  virtual void playvictory() = 0;
};

}  // namespace cashvale::sound
