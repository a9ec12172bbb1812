// Data files live in ../share/cashvale relative to the executable.
#include "soundloading/datapaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace cashvale::soundloading {

// Looks the data folder up afresh on each call: the one beside the executable wins if it is a
// directory, else the compiled-in path is returned without a check that it exists.
QString datadir() {
  const QString besideexecutable =
      QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../" CASHVALE_RELATIVE_DATADIR);
  if (QFileInfo(besideexecutable).isDir()) return QDir::cleanPath(besideexecutable);
  return QStringLiteral(CASHVALE_INSTALL_DATADIR);
}

QString datafile(const QString& name) { return QDir(datadir()).absoluteFilePath(name); }

}  // namespace cashvale::soundloading
