// Fills the tune player's settings with the places a Debian desktop and the game keep them.
#include "soundloading/soundsetup.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <cstring>
#include <elf.h>
#include <iostream>

#include "sound/soundmodule.h"
#include "soundloading/datapaths.h"
#include "soundloading/sounddigest.h"

namespace cashvale::soundloading {
namespace {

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

bool wholemodule(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const qint64 size = file.size();
  Elf64_Ehdr header;
  if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header) return false;
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
      header.e_type != ET_DYN || header.e_phentsize != sizeof(Elf64_Phdr))
    return false;
  const auto within = [&](quint64 offset, quint64 length) {
    return offset <= quint64(size) && length <= quint64(size) - offset;
  };
  if (!within(header.e_shoff, quint64(header.e_shnum) * header.e_shentsize) ||
      !within(header.e_phoff, quint64(header.e_phnum) * header.e_phentsize) || !file.seek(qint64(header.e_phoff)))
    return false;
  for (int i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment;
    if (file.read(reinterpret_cast<char*>(&segment), sizeof segment) != sizeof segment) return false;
    if (!within(segment.p_offset, segment.p_filesz)) return false;
  }
  return true;
}

bool builtmodule(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QCryptographicHash digest(QCryptographicHash::Sha256);
  return digest.addData(&file) && digest.result().toHex() == QByteArray(soundmoduledigest);
}

std::unique_ptr<cashvale::loadingtunes> loadtuneplayer() { return loadtuneplayer(soundmodulepath()); }

std::unique_ptr<cashvale::loadingtunes> loadtuneplayer(const QString& modulepath) {
  // Never unloaded: the player it makes runs code of the module until the program ends.
  static QLibrary module;
  cashvale_sound_open_function open = nullptr;
  if (wholemodule(modulepath) && builtmodule(modulepath)) {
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
