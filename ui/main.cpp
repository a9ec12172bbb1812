// Cashvale: opens the main window, which starts the first game.
#include <QApplication>
#include <QLocale>

#include "market/clockrandom.h"
#include "soundloading/soundsetup.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/gamestyle.h"
#include "ui/desktop/programend.h"
#include "ui/desktop/standardstreams.h"
#include "ui/mainwindow.h"
#include "ui/shared/deferredtunes.h"
#include "ui/shared/pictures.h"
#include "ui/shared/soundsetting.h"
#include "ui/shared/translations.h"
#include "ui/windowmessages.h"

int main(int argc, char* argv[]) {
  // Before the X connection or any file takes descriptor 0, 1 or 2.
  cashvale::ui::openclosedstandardstreams();
  QApplication app(argc, argv);
  QApplication::setApplicationName("cashvale");
  QGuiApplication::setDesktopFileName("org.cashvale.Cashvale");
  QApplication::setWindowIcon(cashvale::ui::windowicon());
  QApplication::setStyle(new cashvale::ui::gamestyle);
  cashvale::ui::installfontsubstitutions();
  // LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as Qt reads them.
  const cashvale::ui::translations language(QLocale::system().uiLanguages());

  // The tunes start loading once the board is on screen; requests made before are kept.
  cashvale::ui::deferredtunes music([] { return cashvale::soundloading::loadtuneplayer(); });
  cashvale::ui::windowmessages out;
  cashvale::clockrandom random;
  // Ending the program closes every window at once; nothing else runs.
  const auto endprogram = [] { QApplication::exit(0); };
  cashvale::ui::programend end(endprogram);
  cashvale::ui::mainwindow window(out, music, random, endprogram);
  // Sound off, as the player last left it: the sound module is not even loaded.
  music.setsound(cashvale::ui::soundwanted());
  QObject::connect(&window, &cashvale::ui::mainwindow::soundswitched, &music, &cashvale::ui::deferredtunes::setsound);
  out.setmainwindow(&window);
  window.keepscoresin(cashvale::ui::scorefolder());
  music.startafterfirstpaint(&window);
  window.open();
  return app.exec();
}
