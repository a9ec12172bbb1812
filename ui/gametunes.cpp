// Fills the tune player's settings with the places a Debian desktop and the game keep them.
#include "ui/gametunes.h"

#include <QFile>

#include "ui/datapaths.h"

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

std::unique_ptr<sound::tuneplayer> makegametuneplayer() {
  return std::make_unique<sound::tuneplayer>(gametuneconfig());
}

}  // namespace cashvale::ui
