// The translations are compiled into the program as resources under :/i18n;
// Qt's own come from Qt's translations folder.
#include "ui/shared/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace cashvale::ui {

namespace {

const QString resourcefolder = QStringLiteral(":/i18n");

// "de-AT" and "de_AT" are German.
QString languagepart(const QString& name) {
  return name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

}  // namespace

QStringList gamelanguages() {
  QStringList languages;
  for (const QString& file : QDir(resourcefolder).entryList({QStringLiteral("cashvale_*.qm")}, QDir::Files, QDir::Name))
    languages << file.mid(9, file.size() - 9 - 3);
  return languages;
}

translations::translations(const QStringList& languages) {
  const QStringList known = gamelanguages();
  for (const QString& name : languages) {
    const QString language = languagepart(name);
    if (language == QLatin1String("en") || language == QLatin1String("c")) return;
    if (!known.contains(language)) continue;
    auto game = std::make_unique<QTranslator>();
    if (!game->load(QStringLiteral("cashvale_") + language, resourcefolder)) continue;
    QCoreApplication::installTranslator(game.get());
    game_ = std::move(game);
    // Qt's buttons and file lists in the same language; without them they stay in English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(qt.get());
      qt_ = std::move(qt);
    }
    language_ = language;
    return;
  }
}

translations::~translations() {
  if (qt_) QCoreApplication::removeTranslator(qt_.get());
  if (game_) QCoreApplication::removeTranslator(game_.get());
}

}  // namespace cashvale::ui
