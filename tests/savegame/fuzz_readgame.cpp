// Feeds arbitrary bytes to the saved game reader: it loads or refuses, never crashes, and keeps its promises.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "market/newgame.h"
#include "savegame/readgame.h"
#include "savegame/savedgame.h"
#include "support/freshgame.h"
#include "support/loggingmessagesandtunes.h"

namespace {

using namespace cashvale;

void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> content(data, size);
  gamestate state;
  cashvale::testkit::loggingmessagesandtunes out;
  cashvale::testkit::startfreshgame(state, out);
  const savedgame before = savedgameof(state);

  if (!readgamefrom(state, content, "fuzz.sve", out)) {
    // Refused: one note, and the game as it was.
    require(out.notes.size() == 1);
    require(savedgameof(state) == before);
    return 0;
  }
  require(out.notes.empty());
  require(state.daysleft >= 1);
  for (double held : state.shares) require(held >= 0);
  require(state.lastprices == state.prices);

  // What was loaded saves and loads again unchanged, over fresh bytes and
  // over the very bytes it came from.
  const savedgame loaded = savedgameof(state);
  const bytes fresh = layoutgame(loaded, {});
  const auto again = decodegame(fresh);
  require(std::holds_alternative<savedgame>(again) && std::get<savedgame>(again) == loaded);
  const bytes over = layoutgame(loaded, bytes(content.begin(), content.begin() + std::min(size, gameheadlength)));
  const auto overagain = decodegame(over);
  require(std::holds_alternative<savedgame>(overagain) && std::get<savedgame>(overagain) == loaded);
  return 0;
}
