// The second start-up baseline: the least any program showing the game's first
// screen must do. A maximised empty main window and, on top, a box with no icon,
// titled like the game's boxes, holding the welcome text.
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

#include "market/newgame.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("welcome box baseline");
  // About the board's own size, which is what a server without a window manager shows.
  window.resize(640, 444);
  window.showMaximized();
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ca$hvale"),
                  QString::fromLatin1(cashvale::welcomenote()).replace("\r\n", "\n"), QMessageBox::Ok, &window);
  box.setTextFormat(Qt::PlainText);
  box.exec();
  return app.exec();
}
