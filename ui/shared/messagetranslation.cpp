// Translations are looked up by the English pattern, so a pattern with no
// translation shows exactly the text the rules have always built.
#include "ui/shared/messagetranslation.h"

#include <QCoreApplication>
#include <string>

#include "ui/shared/messageboxes.h"

namespace cashvale::ui {

namespace {

// The pattern with each %n replaced by the n-th argument, in one pass.
QString fill(const QString& pattern, const std::vector<std::string>& arguments) {
  QString text;
  text.reserve(pattern.size());
  for (qsizetype at = 0; at < pattern.size(); ++at) {
    const QChar c = pattern[at];
    if (c == u'%' && at + 1 < pattern.size() && pattern[at + 1] >= u'1' && pattern[at + 1] <= u'9') {
      const auto n = static_cast<std::size_t>(pattern[at + 1].unicode() - u'1');
      if (n < arguments.size()) {
        text += displaytext(arguments[n]);
        ++at;
        continue;
      }
    }
    text += c;
  }
  return text;
}

}  // namespace

QString translatedpattern(messageid id) {
  const std::string source(englishpattern(id));
  const QString translated = QCoreApplication::translate(messagecontext, source.c_str());
  if (translated == QLatin1String(source)) return {};
  return translated;
}

QString messagetext(const message& said) {
  const QString pattern = translatedpattern(said.id);
  if (pattern.isEmpty()) return displaytext(englishtext(said));
  QString text = fill(pattern, said.arguments);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return text;
}

}  // namespace cashvale::ui
