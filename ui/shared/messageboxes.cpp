// Message boxes without an icon, titled with the game's name in lower case.
#include "ui/shared/messageboxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "ui/desktop/freshkeys.h"
#include "ui/desktop/frontwindow.h"
#include "ui/desktop/minimising.h"
#include "ui/shared/messagetranslation.h"

namespace cashvale::ui {

QString displaytext(std::string_view text) {
  // The game's own words are plain ASCII; what it quotes (a file's name, the
  // system's reason for a failure) is in the system's encoding, as the file
  // windows encode names.
  QString shown = QString::fromLocal8Bit(text.data(), qsizetype(text.size()));
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return shown;
}

namespace {

// Another window of the game the player has just opened, still on its way to the front.
bool anotherwindowcoming(const QWidget* top) {
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window != top && window->isVisible() && comingtofront(window)) return true;
  return false;
}

QMessageBox::StandardButton runbox(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultbutton, Qt::TextFormat format = Qt::PlainText) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(boxtitle), text, buttons, parent);
  box.setTextFormat(format);  // plain: "$" and "&" are the game's own characters, not markup
  box.setDefaultButton(defaultbutton);
  refuseminimising(&box);     // a box minimised would leave its window waiting for an answer out of sight
  answerfreshkeysonly(&box);  // a key held on the board does not answer it
  // Some window managers (openbox) focus nothing when a box closes: give the
  // focus back to the window it stands over, or else the one that had it.
  const QPointer<QWidget> before = parent ? parent : QApplication::activeWindow();
  const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
  box.hide();
  givefocusback(before);
  return answer;
}

}  // namespace

void givefocusback(QWidget* window) {
  if (!window) return;
  QWidget* top = window->window();
  if (!top->isVisible()) return;
  top->raise();
  top->activateWindow();
  // The window manager may refuse that while it still counts the closed
  // window as focused, or drop the focus once it has dealt with the closing:
  // for a second, ask again whenever no window of the game is active. Another
  // window of the game taking the focus, or one the player has just opened, ends that.
  auto* retry = new QTimer(top);
  retry->setInterval(100);
  QObject::connect(retry, &QTimer::timeout, top, [top, retry, tries = 10]() mutable {
    QWidget* active = QApplication::activeWindow();
    if ((active && active != top) || !top->isVisible() || --tries <= 0 || anotherwindowcoming(top)) {
      retry->deleteLater();
      return;
    }
    if (!active) top->activateWindow();
  });
  retry->start();
}

namespace {

void shownote(QWidget* parent, const QString& text) { runbox(parent, text, QMessageBox::Ok, QMessageBox::Ok); }

// A line that starts with this many blanks was centred with blanks for the English text's own width.
constexpr qsizetype centringblanks = 8;

bool centredwithblanks(const QString& line) {
  return line.size() > centringblanks && line.left(centringblanks).trimmed().isEmpty() && !line.trimmed().isEmpty();
}

}  // namespace

std::optional<QString> centredbylayout(const QString& text) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  if (std::none_of(lines.begin(), lines.end(), centredwithblanks)) return std::nullopt;
  QString html;
  for (const QString& line : lines) {
    const bool centred = centredwithblanks(line);
    html += centred ? QLatin1String("<p align=\"center\" style=\"margin:0\">")
                    : QLatin1String("<p style=\"margin:0; white-space:pre-wrap\">");
    html += line.isEmpty() ? QStringLiteral("&nbsp;") : (centred ? line.trimmed() : line).toHtmlEscaped();
    html += QLatin1String("</p>");
  }
  return html;
}

namespace {

bool askyesno(QWidget* parent, const QString& text) {
  return runbox(parent, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

}  // namespace

void shownotebox(QWidget* parent, std::string_view text) { shownote(parent, displaytext(text)); }
bool askyesnobox(QWidget* parent, std::string_view text) { return askyesno(parent, displaytext(text)); }
void shownotebox(QWidget* parent, const message& note) {
  // The game's English keeps its blanks; a translation's lines centred with them are centred
  // by the box instead, since blanks made for one text's width centre no other.
  const QString text = messagetext(note);
  const std::optional<QString> centred = translatedpattern(note.id).isEmpty() ? std::nullopt : centredbylayout(text);
  if (centred)
    runbox(parent, *centred, QMessageBox::Ok, QMessageBox::Ok, Qt::RichText);
  else
    shownote(parent, text);
}
bool askyesnobox(QWidget* parent, const message& question) { return askyesno(parent, messagetext(question)); }

}  // namespace cashvale::ui
