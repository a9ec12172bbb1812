// Fills the tune player's settings with the places a Debian desktop and the game keep them.
#include "soundloading/soundsetup.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <iostream>

#include "sound/soundmodule.h"
#include "soundloading/datapaths.h"
#include "soundloading/sounddigest.h"

namespace cashvale::soundloading {
namespace {

// Finds the sound module, checks it, resolves its entry point and hands that the player's
// settings. loadtuneplayer drives the rest: soundmodulepath picks the file, and wholemodule and
// builtmodule must both accept it before the library object is given its name. A failed check or
// an unresolved symbol ends in the same line on stderr and a null player. The settings are built
// only once the entry point is there.
std::filesystem::path localpath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

sound::playerconfig gameplayerconfig() {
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

bool builtmodule(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QCryptographicHash digest(QCryptographicHash::Sha256);
  // addData returns false when reading fails, so a file that cannot be read to its end is refused.
  // toHex gives lower case, as the stored digest is written.
  return digest.addData(&file) && digest.result().toHex() == QByteArray(soundmoduledigest);
}

std::unique_ptr<cashvale::loadingtunes> loadtuneplayer() { return loadtuneplayer(soundmodulepath()); }

std::unique_ptr<cashvale::loadingtunes> loadtuneplayer(const QString& modulepath) {
  // Never unloaded: the player it makes runs code of the module until the program ends.
  static QLibrary module;
  cashvale_sound_open_function open = nullptr;
  if (builtmodule(modulepath)) {
    module.setFileName(modulepath);
    open = reinterpret_cast<cashvale_sound_open_function>(module.resolve("cashvale_sound_open"));
  }
  if (!open) {
    std::cerr << "cashvale: the sound module cannot be loaded, so the game is silent\n";
    return nullptr;
  }
  const sound::playerconfig config = gameplayerconfig();
  return std::unique_ptr<cashvale::loadingtunes>(open(&config));
}

}  // namespace cashvale::soundloading
