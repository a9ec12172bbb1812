// Finds the game's data files (the tunes) in the build tree and in an installed copy alike.
#pragma once

#include <QString>

namespace cashvale::soundloading {

// The data folder: "share/cashvale" beside the executable's "bin" folder, as
// both the build tree and an install lay it out; the install prefix otherwise.
QString datadir();

// The path of a data file, whether it exists or not.
QString datafile(const QString& name);

}  // namespace cashvale::soundloading
