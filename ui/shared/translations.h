// The player's language: the game's translation and Qt's own, for as long as this lives.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace cashvale::ui {

class translations {
 public:
  // Takes the first of the languages ("de-DE", "fr", ...; best first, as
  // QLocale::uiLanguages() gives them) that the game has a translation for.
  // English, or the C locale, met before any such language keeps the game's
  // own English texts, and so does a list with no such language at all.
  explicit translations(const QStringList& languages);
  ~translations();
  translations(const translations&) = delete;
  translations& operator=(const translations&) = delete;

  // The language in use, as "de", or empty for the game's English.
  QString language() const { return language_; }

 private:
  std::unique_ptr<QTranslator> game_;
  std::unique_ptr<QTranslator> qt_;
  QString language_;
};

// The languages the game has translations for, as "de".
QStringList gamelanguages();

}  // namespace cashvale::ui
