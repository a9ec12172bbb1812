// The main window turns clicks and menu commands into calls on the rules, then shows the result.
#include "ui/form1.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "market/dayadvance.h"
#include "market/newgame.h"
#include "trading/loans.h"
#include "trading/selling.h"
#include "ui/about.h"
#include "ui/boardwidgets.h"
#include "ui/clickablepicture.h"
#include "ui/credits.h"
#include "ui/fonts.h"
#include "ui/form2.h"
#include "ui/listselection.h"
#include "ui/loadit.h"
#include "ui/pictures.h"
#include "ui/saveit.h"
#include "ui/twips.h"
#include "ui/windowhints.h"

namespace cashvale::ui {

// The rules show their boxes part-way through a handler; the board behind a
// box must already show what the rule has done so far.
class Form1::refreshingnotices : public notices {
 public:
  // Stores the references and no more, as it is built before the board's widgets exist. No box may
  // go through it until buildboard has run, because showstate writes to those widgets.
  refreshingnotices(Form1& window, notices& out) : window_(window), out_(out) {}
  void shownote(std::string_view text) override {
    window_.showstate();
    out_.shownote(text);
  }
  bool askyesno(std::string_view text) override {
    window_.showstate();
    return out_.askyesno(text);
  }
  // A tune covers nothing on the board, so it is passed on without a refresh.
  void playmain() override { out_.playmain(); }
  void playvictory() override { out_.playvictory(); }

 private:
  Form1& window_;
  notices& out_;
};

namespace {

QString columntext(const std::string& text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// Takes one field of each stock, in table order, with a line end after each: "AB" and "CD" give
// "AB\r\nCD\r\n". The price and share columns must keep the same row order to line up with it.
QString fixedcolumn(std::string_view stockinfo::*field) {
  std::string text;
  for (const stockinfo& row : stocktable) (text += row.*field) += "\r\n";
  return columntext(text);
}

// The board needs this much room; the window is never made smaller.
const QSize boardsize(px(9615), px(6375));

}  // namespace

// The rules speak through out_, which wraps the caller's notices and refreshes this window first;
// windowout_ is the same notices without the wrapper. The caller's object is held by reference and
// must outlive the window.
Form1::Form1(notices& out, randomsource& random, std::function<void()> endprogram, QWidget* parent)
    : QMainWindow(parent),
      out_(std::make_unique<refreshingnotices>(*this, out)),
      windowout_(out),
      random_(random),
      endprogram_(std::move(endprogram)) {
  setObjectName("Form1");
  setWindowTitle("Ca$hvale");
  setWindowIcon(windowicon());
  buildboard();
  buildmenus();
  // expandedTo takes the larger value each way: 9615 over 8535 for the width and 6375 over 5880
  // for the height, so the window opens at the board's size.
  setGeometry(QRect(QPoint(px(480), px(630)), QSize(px(8535), px(5880)).expandedTo(boardsize)));
}

Form1::~Form1() = default;

// Null until openbuy has made the dialog.
Form2* Form1::buydialog() const { return buydialog_.data(); }

void Form1::buildboard() {
  auto* board = new QWidget(this);
  board->setObjectName("board");
  board->setFont(sansfont(8.25));
  // A child widget does not paint its own background by default; without this the teal set below
  // would not show.
  board->setAutoFillBackground(true);
  QPalette colours = board->palette();
  colours.setColor(QPalette::Window, teal);
  board->setPalette(colours);
  board->setMinimumSize(boardsize);
  setCentralWidget(board);

  struct headerplace {
    const char* text;
    int left, width;
  };
  // The left edge and width of each header are those of the column or list under it, such as 3480
  // and 855 for "Last" and lastprice_. Move the two together.
  for (const headerplace& h : {headerplace{"Symbol", 120, 855}, headerplace{"Company Name", 960, 2415},
                               headerplace{"Last", 3480, 855}, headerplace{"New", 4320, 855},
                               headerplace{"Change", 5160, 735}, headerplace{"Shares", 6000, 735},
                               headerplace{"Sell", 6840, 495}, headerplace{"Buy", 7320, 495}})
    makeheader(board, h.text, twipsrect(h.left, 0, h.width, 255));

  text1_ = makecolumn(board, "text1", "Symbol", twipsrect(120, 240, 855, 6135), false);
  stock_ = makecolumn(board, "stock", "Company Name", twipsrect(960, 240, 2415, 6015), false);
  lastprice_ = makecolumn(board, "lastprice", "Last", twipsrect(3480, 240, 855, 6015), true);
  newprice_ = makecolumn(board, "newprice", "New", twipsrect(4320, 240, 855, 6015), true);
  changeofprice_ = makecolumn(board, "changeofprice", "Change", twipsrect(5160, 240, 735, 6015), true);
  numberofshares_ = makecolumn(board, "numberofshares", "Shares", twipsrect(6000, 240, 735, 6015), true);
  // Symbols and company names stay the same for the window's life, so they are filled in here and
  // showstate leaves them alone.
  text1_->setPlainText(fixedcolumn(&stockinfo::symbol));
  stock_->setPlainText(fixedcolumn(&stockinfo::company));
  // A text edit gets its mouse events on the viewport, so a filter on the edit itself would miss
  // the clicks.
  for (QPlainTextEdit* column : {text1_, stock_, lastprice_, newprice_, changeofprice_, numberofshares_})
    column->viewport()->installEventFilter(this);

  List1_ = makesymbollist(board, "Sell", twipsrect(6840, 240, 495, 5910));
  List2_ = makesymbollist(board, "Buy", twipsrect(7320, 240, 495, 5910));
  List1_->setObjectName("List1");
  List2_->setObjectName("List2");
  // List positions count from 0 and the rows passed to sellall and openbuy from 1: the top entry,
  // position 0, is row 1.
  connect(new listselection(List1_), &listselection::selected, this, [this](int position) { sellall(position + 1); });
  connect(new listselection(List2_), &listselection::selected, this, [this](int position) { openbuy(position + 1); });

  const QColor yellow(Qt::yellow), green(Qt::green), cyan(Qt::cyan), magenta(Qt::magenta);
  makestatus(board, "CASH", twipsrect(8040, 240, 1455, 495), yellow, 13.5, Qt::AlignHCenter);
  mon_ = makestatus(board, QString(), twipsrect(7920, 720, 1575, 375), green, 13.5, Qt::AlignRight);
  makestatus(board, "STOCK VALUE", twipsrect(7920, 1320, 1695, 855), yellow, 13.5, Qt::AlignHCenter);
  svalue_ = makestatus(board, QString(), twipsrect(7920, 2280, 1575, 375), cyan, 13.5, Qt::AlignRight);
  makestatus(board, "Days Left", twipsrect(8160, 2880, 1335, 375), yellow, 12, Qt::AlignHCenter);
  daysleft_ = makestatus(board, QString(), twipsrect(8520, 3240, 495, 375), magenta, 12, Qt::AlignHCenter);
  mon_->setObjectName("mon");
  svalue_->setObjectName("svalue");
  daysleft_->setObjectName("daysleft");
  // These labels show a bare figure with its caption in a separate label; the accessible name
  // tells a screen reader which figure it is.
  mon_->setAccessibleName("CASH");
  svalue_->setAccessibleName("STOCK VALUE");
  daysleft_->setAccessibleName("Days Left");

  Image1_ = new clickablepicture(nextdaypicture, board);
  Image1_->setObjectName("Image1");
  Image1_->setAccessibleName("Next day");
  Image1_->setGeometry(twipsrect(8280, 4680, 1050, 945));
  connect(Image1_, &clickablepicture::clicked, this, &Form1::nextday);
}

void Form1::buildmenus() {
  QMenu* file = menuBar()->addMenu("&File");
  QAction* save = file->addAction("&Save Game");
  save->setObjectName("save");
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  QAction* load = file->addAction("&Load Game");
  load->setObjectName("load");
  load->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  connect(save, &QAction::triggered, this, [this] {
    // Made at the first use and shown again after that; the window is its parent and deletes it.
    if (!saveit_) saveit_ = new saveit(state_, *out_, this);
    showsidewindow(saveit_);
  });
  connect(load, &QAction::triggered, this, [this] {
    if (!loadit_) {
      // Made without a parent, so the unique_ptr is what deletes it. The signal is connected once,
      // here, and brings the board up to date after a load.
      loadit_ = std::make_unique<loadit>(state_, *out_);
      connect(loadit_.get(), &loadit::gameloaded, this, &Form1::showstate);
    }
    showsidewindow(loadit_.get());
  });
  file->addSeparator();
  QAction* exit = file->addAction("E&xit Game");
  exit->setObjectName("exitgame");
  exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  connect(exit, &QAction::triggered, this, &Form1::exitgame);

  QMenu* view = menuBar()->addMenu("&View ");
  QAction* goal = view->addAction("&Objective");
  goal->setObjectName("objective");
  connect(goal, &QAction::triggered, this, [this] { cashvale::objective(state_, *out_); });

  QMenu* bank = menuBar()->addMenu("&Bank");
  QAction* borrow = bank->addAction("&Get Loan");
  borrow->setObjectName("getloan");
  // The wrapper refreshes the board before a box, not after it, so what the rule changes once its
  // last box is answered shows only through this showstate. Paying a loan, a day's step and a sale
  // follow the same pattern.
  connect(borrow, &QAction::triggered, this, [this] {
    cashvale::getloan(state_, *out_);
    showstate();
  });
  QAction* repay = bank->addAction("&Pay Loan");
  repay->setObjectName("payloan");
  connect(repay, &QAction::triggered, this, [this] {
    cashvale::payloan(state_, *out_);
    showstate();
  });

  QAction* menuabout = menuBar()->addAction("&About...");
  menuabout->setObjectName("menuabout");
  connect(menuabout, &QAction::triggered, this, [this] {
    if (!about_) about_ = new about(this);
    showsidewindow(about_);
  });
}

// Serves the first showing and each further game on the same window. The window is on screen
// before newgame runs, so a box that newgame raises has the board behind it.
void Form1::open() {
  // A fresh window: no row selected in either list.
  for (QListWidget* list : {List1_, List2_}) {
    // Keeps the list's own signals from reaching their slots while the selection is cleared, so
    // this is not taken for a player's pick. It lifts at the end of each pass.
    const QSignalBlocker quiet(list);
    list->setCurrentRow(-1);
    list->clearSelection();
  }
  leaveoutoftaskbar(this);
  showMaximized();
  newgame(state_, *out_);
  showstate();
}

// Writes the changing columns and figures from state_, so it can be called at any moment once the
// board is built. It must not raise a box through out_: the wrapper calls showstate before each
// box, and the two would call each other without end.
void Form1::showstate() {
  lastprice_->setPlainText(columntext(state_.board.lastprice));
  newprice_->setPlainText(columntext(state_.board.newprice));
  changeofprice_->setPlainText(columntext(state_.board.changeofprice));
  numberofshares_->setPlainText(columntext(state_.board.numberofshares));
  mon_->setText(QString::fromStdString(mondisplay(state_)));
  svalue_->setText(QString::fromStdString(svaluedisplay(state_)));
  daysleft_->setText(QString::fromStdString(daysleftdisplay(state_)));
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  // The filter watches the board columns' viewports only: a click on one plays the main tune.
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Counts a left click when the button is let go inside the column; a press dragged out of it
    // plays nothing. The cast holds because the filter is installed on widgets alone.
    if (mouse->button() == Qt::LeftButton &&
        static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint()))
      out_->playmain();
  }
  // The event is passed on and not swallowed, so the column still handles the click itself.
  return QMainWindow::eventFilter(watched, event);
}

// The board is refreshed before the step is acted on, since endofperiod may close the window or
// end the program.
void Form1::nextday() {
  const nextstep step = cashvale::nextday(state_, random_, *out_);
  showstate();
  endofperiod(step);
}

void Form1::endofperiod(nextstep step) {
  switch (step) {
    case nextstep::stay:
      return;
    case nextstep::showcredits:
      // The roll outlives this window, so it speaks through the program's own notices.
      cashvale::ui::showcredits(windowout_);
      // Comes before close, as out_ refreshes this window and its box belongs over the board.
      announcevictory(*out_);
      close();
      return;
    case nextstep::playagain:
      // The same object is closed and opened again, with newgame setting up state_ inside open.
      // The window must therefore not be set to delete itself on closing.
      close();
      open();
      return;
    case nextstep::endprogram:
      endprogram_();
      return;
  }
}

void Form1::sellall(int row) {
  cashvale::sellall(state_, row, *out_);
  showstate();
}

// The dialog is made once and reused for later rows. Connecting inside the test keeps it to one
// connection; otherwise a purchase would refresh the board once for every time the dialog had been
// opened.
void Form1::openbuy(int row) {
  if (!buydialog_) {
    buydialog_ = new Form2(state_, *out_, this);
    connect(buydialog_, &Form2::bought, this, &Form1::showstate);
  }
  buydialog_->openbuy(row);
}

// show does nothing for a window already open, which may lie behind others; raise and
// activateWindow bring it to the front and give it the keyboard.
void Form1::showsidewindow(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

// The program ends through the callback given to the constructor; on a no, nothing changes.
void Form1::exitgame() {
  if (out_->askyesno("Are you sure you want to quit?")) endprogram_();
}

}  // namespace cashvale::ui
