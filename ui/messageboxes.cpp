// Message boxes without an icon, titled with the game's name in lower case.
#include "ui/messageboxes.h"

#include <QMessageBox>

namespace cashvale::ui {

QString displaytext(std::string_view text) {
  QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return shown;
}

namespace {

QMessageBox::StandardButton runbox(QWidget* parent, std::string_view text, QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultbutton) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(boxtitle), displaytext(text), buttons, parent);
  box.setTextFormat(Qt::PlainText);  // "$" and "&" are the game's own characters, not markup
  box.setDefaultButton(defaultbutton);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void shownotebox(QWidget* parent, std::string_view text) {
  runbox(parent, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool askyesnobox(QWidget* parent, std::string_view text) {
  return runbox(parent, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

}  // namespace cashvale::ui
