// The choice lives in QSettings under the program's name, the one setting the game keeps.
#include "ui/soundsetting.h"

#include <QSettings>

namespace cashvale::ui {
namespace {

QSettings gamesettings() { return QSettings(QStringLiteral("cashvale"), QStringLiteral("cashvale")); }

const QString soundkey = QStringLiteral("sound");

}  // namespace

bool soundwanted() { return gamesettings().value(soundkey, true).toBool(); }

void keepsoundwanted(bool on) {
  QSettings settings = gamesettings();
  settings.setValue(soundkey, on);
  settings.sync();
}

}  // namespace cashvale::ui
