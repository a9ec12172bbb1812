// Starts as the game does, offscreen: the application, its style and faces, the board
// with its welcome note, and the tune player through FluidSynth playing the main tune;
// then ends. With --leak-game it first leaves one game, started by the game's own rules,
// unfreed; with --leak-tunes the game's Qt object that holds the tunes' requests. Run under LeakSanitizer with the
// project's suppressions, the libraries' own start-up leaks are passed over and the
// game's leak is reported.
#include <QApplication>
#include <QTimer>
#include <cstring>
#include <memory>
#include <vector>

#include "devkit/silentmessagesandtunes.h"
#include "market/gamestate.h"
#include "market/newgame.h"
#include "sound/soundtesting.h"
#include "sound/tuneplayer.h"
#include "support/seededrandom.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/gamestyle.h"
#include "ui/mainwindow.h"
#include "ui/shared/deferredtunes.h"

namespace {

// Out of line, so that the leak report names it.
[[gnu::noinline]] void leakgame(cashvale::messages& out, cashvale::tunes& music) {
  auto* game = new cashvale::gamestate{};
  cashvale::newgame(*game, out, music);
}

// A widget is never reported: Qt lists every widget until it is destroyed. A plain
// object of the game's is.
[[gnu::noinline]] void leaktunes() {
  auto* music = new cashvale::ui::deferredtunes([] { return std::unique_ptr<cashvale::loadingtunes>{}; });
  music->playmain();
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(new cashvale::ui::gamestyle);
  cashvale::ui::installfontsubstitutions();
  cashvale::testkit::silentmessagesandtunes quiet;
  cashvale::testkit::seededrandom random(1);
  cashvale::ui::mainwindow window(quiet, quiet, random, [] { QApplication::exit(0); });
  window.open();
  // The player without an audio driver, as on a machine with no sound device.
  cashvale::sound::tuneplayer player(cashvale::sound::testkit::offlineconfig());
  player.waituntilready();
  player.playmain();
  std::vector<float> left(4410), right(4410);
  player.render(left, right);
  if (argc > 1 && std::strcmp(argv[1], "--leak-game") == 0) leakgame(quiet, quiet);
  if (argc > 1 && std::strcmp(argv[1], "--leak-tunes") == 0) leaktunes();
  // Once the board's first events are handled.
  QTimer::singleShot(0, &app, [] { QApplication::exit(0); });
  return QApplication::exec();
}
