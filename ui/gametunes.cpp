// Fills the tune player's settings with the places a Debian desktop and the game keep them.
#include "ui/gametunes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <iostream>

#include "ui/datapaths.h"
#include "ui/sound/soundmodule.h"

namespace cashvale::ui {
namespace {

std::filesystem::path localpath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

sound::playerconfig gametuneconfig() {
  sound::playerconfig config;
  config.soundfonts = {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3"};
  config.maintune = localpath(datafile("main.mid"));
  config.victorytune = localpath(datafile("victory.mid"));
  return config;
}

QString soundmodulepath() {
  const QString name = QStringLiteral("libcashvale_sound.so");
  const QString besideexecutable =
      QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../" CASHVALE_RELATIVE_MODULEDIR "/" + name);
  if (QFileInfo::exists(besideexecutable)) return QDir::cleanPath(besideexecutable);
  return QStringLiteral(CASHVALE_INSTALL_MODULEDIR "/") + name;
}

std::unique_ptr<sound::tunes> loadgametunes() {
  // Never unloaded: the player it makes runs code of the module until the program ends.
  static QLibrary module;
  module.setFileName(soundmodulepath());
  const auto open = reinterpret_cast<cashvale_sound_open_function>(module.resolve("cashvale_sound_open"));
  if (!open) {
    std::cerr << "cashvale: the sound module cannot be loaded, so the game is silent\n";
    return nullptr;
  }
  const sound::playerconfig config = gametuneconfig();
  return std::unique_ptr<sound::tunes>(open(&config));
}

}  // namespace cashvale::ui
