// Cashvale: opens the main window, which starts the first game.
#include <QApplication>

#include "market/clockrandom.h"
#include "ui/fonts.h"
#include "ui/deferredtunes.h"
#include "ui/form1.h"
#include "ui/gametunes.h"
#include "ui/gamestyle.h"
#include "ui/pictures.h"
#include "ui/programend.h"
#include "ui/windownotices.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("cashvale");
  QGuiApplication::setDesktopFileName("org.cashvale.Cashvale");
  QApplication::setWindowIcon(cashvale::ui::windowicon());
  QApplication::setStyle(new cashvale::ui::gamestyle);
  cashvale::ui::installfontsubstitutions();

  // The tunes start loading once the board is on screen; requests made before are kept.
  cashvale::ui::deferredtunes tunes(cashvale::ui::loadgametunes);
  cashvale::ui::windownotices out([&] { tunes.playmain(); }, [&] { tunes.playvictory(); });
  cashvale::clockrandom random;
  // Ending the program closes every window at once; nothing else runs.
  const auto endprogram = [] { QApplication::exit(0); };
  cashvale::ui::programend end(endprogram);
  cashvale::ui::Form1 form1(out, random, endprogram);
  tunes.startafterfirstpaint(&form1);
  form1.open();
  return app.exec();
}
