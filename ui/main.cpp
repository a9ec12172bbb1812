// Cashvale: opens the board in a plain window until the main window is built.
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "ui/fonts.h"

#include "market/newgame.h"

namespace {

class boxnotices : public cashvale::notices {
 public:
  void shownote(std::string_view text) override {
    QMessageBox::information(nullptr, "ca$hvale", QString::fromUtf8(text.data(), qsizetype(text.size())));
  }
  bool askyesno(std::string_view text) override {
    return QMessageBox::question(nullptr, "ca$hvale", QString::fromUtf8(text.data(), qsizetype(text.size()))) ==
           QMessageBox::Yes;
  }
  void playmain() override {}
  void playvictory() override {}
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  cashvale::ui::installfontsubstitutions();
  cashvale::gamestate state;
  boxnotices out;
  QPlainTextEdit board;
  board.setReadOnly(true);
  board.setWindowTitle("Ca$hvale");
  board.show();
  cashvale::newgame(state, out);
  board.setPlainText(QString::fromStdString(state.board.newprice));
  return app.exec();
}
