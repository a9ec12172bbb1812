// The sound module: the tune player behind the two requests.
#include "ui/sound/soundmodule.h"

namespace {

class playertunes : public cashvale::sound::tunes {
 public:
  explicit playertunes(const cashvale::sound::playerconfig& config) : player_(config) {}
  void playmain() override { player_.playmain(); }
  void playvictory() override { player_.playvictory(); }

 private:
  cashvale::sound::tuneplayer player_;
};

}  // namespace

cashvale::sound::tunes* cashvale_sound_open(const cashvale::sound::playerconfig* config) {
  return new playertunes(*config);
}
