// The two tunes the game plays, and which moment of the game plays which.
#pragma once

namespace cashvale {

// The player of the two tunes; playing them never blocks.
class tunes {
 public:
  virtual ~tunes() = default;
  virtual void playmain() = 0;
  virtual void playvictory() = 0;
};

// The program's tune player as its owner sees it: it loads on a thread of its own and
// may end up silent (no SoundFont, no tune file, no audio device). Letting one go
// while it loads leaves its loader running alone, so the owner keeps it until it is done.
class loadingtunes : public tunes {
 public:
  virtual bool loading() const = 0;  // still loading or opening its audio device
  virtual bool audible() const = 0;  // loaded, and its tunes are heard
  // Asks for no tune: what plays stops, and one still loading starts none when it is done.
  virtual void hush() = 0;
};

// The moments of the game that ask for a tune.
enum class tunecue {
  newgame,          // a game begins
  sale,             // a holding is sold
  columnclick,      // a click on one of the board's six columns
  buydialogloaded,  // the buy dialog loads, each time it opens after being closed
  buydialogleft,    // the open buy dialog stops being the game's active window
  creditstick,      // each tick of the credits roll
};

// Plays the tune a moment asks for: the one place that decides which that is.
void cue(tunes& music, tunecue moment);

}  // namespace cashvale
