// The load window's look and its action, readgame through the game session.
#include "ui/files/loadwindow.h"

#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "ui/desktop/fonts.h"
#include "ui/shared/gamesession.h"

namespace cashvale::ui {
namespace {}  // namespace

loadwindow::loadwindow(gamesession& game, QWidget* parent)
    : filewindow(loadlayout, game.out(), Qt::Window, parent), game_(game) {
  namebox()->setFont(sansfont(9.75));
  QPalette white = namebox()->palette();
  white.setColor(QPalette::Base, Qt::white);
  white.setColor(QPalette::Text, Qt::black);
  namebox()->setPalette(white);
  actionbutton()->setFont(sansfont(9.75, true));
  cancelbutton()->setFont(sansfont(9.75, true));
}

bool loadwindow::act(const std::filesystem::path& name) {
  if (!game_.readgame(name)) return false;
  emit gameloaded();
  return true;
}

}  // namespace cashvale::ui
