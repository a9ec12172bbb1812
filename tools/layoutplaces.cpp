// Prints the windows' layout tables in pixels, one place a line: "NAME LEFT TOP WIDTH HEIGHT", the board's
// places on the board under the main window's menu bar, the other windows' in their own inside. A last line,
// "board.linepitch PIXELS", gives the distance between two rows of the board's columns and lists. The
// end-to-end tests click where these say.
#include <QGuiApplication>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "ui/board/boardlayout.h"
#include "ui/board/buylayout.h"
#include "ui/desktop/fonts.h"
#include "ui/files/loadwindow.h"
#include "ui/files/savewindow.h"
#include "ui/shared/boardwidgets.h"

namespace {

using namespace cashvale::ui;

using named = std::pair<const char*, QRect>;

void print(const char* window, std::initializer_list<named> places) {
  for (const auto& [name, pixels] : places) {
    std::printf("%s.%s %d %d %d %d\n", window, name, pixels.left(), pixels.top(), pixels.width(), pixels.height());
  }
}

void printfilewindow(const char* window, const filewindowlayout& at) {
  print(window, {{"window", at.window.pixels()},
                 {"namebox", at.namebox.pixels()},
                 {"dirlist", at.dirlist.pixels()},
                 {"filelist", at.filelist.pixels()},
                 {"actionbutton", at.actionbutton.pixels()},
                 {"cancelbutton", at.cancelbutton.pixels()}});
}

}  // namespace

int main(int argc, char** argv) {
  // The line pitch is measured in the board's face: fonts need the application, not a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  installfontsubstitutions();

  const boardlayout& board = boardplaces;
  print("board", {{"board", QRect(QPoint(0, 0), board.board.pixels())},
                  {"normalplace", board.normalplace.pixels()},
                  {"symbols", board.symbols.pixels()},
                  {"companies", board.companies.pixels()},
                  {"lastprice", board.lastprice.pixels()},
                  {"newprice", board.newprice.pixels()},
                  {"changeofprice", board.changeofprice.pixels()},
                  {"numberofshares", board.numberofshares.pixels()},
                  {"selllist", board.selllist.pixels()},
                  {"buylist", board.buylist.pixels()},
                  {"cashcaption", board.cashcaption.pixels()},
                  {"cash", board.cash.pixels()},
                  {"stockvaluecaption", board.stockvaluecaption.pixels()},
                  {"stockvalue", board.stockvalue.pixels()},
                  {"daysleftcaption", board.daysleftcaption.pixels()},
                  {"daysleft", board.daysleft.pixels()},
                  {"daypicture", board.daypicture.pixels()}});
  const buylayout& buy = buyplaces;
  print("buy", {{"window", buy.window.pixels()},
                {"question", buy.question.pixels()},
                {"symbol", buy.symbol.pixels()},
                {"at", buy.at.pixels()},
                {"price", buy.price.pixels()},
                {"each", buy.each.pixels()},
                {"maxcaption", buy.maxcaption.pixels()},
                {"maxshares", buy.maxshares.pixels()},
                {"quantity", buy.quantity.pixels()},
                {"ok", buy.ok.pixels()},
                {"cancel", buy.cancel.pixels()}});
  printfilewindow("save", savelayout);
  printfilewindow("load", loadlayout);
  std::printf("board.linepitch %d\n", boardlinepitch(sansfont(boardpoints)));
  return 0;
}
