// The main window turns clicks and menu commands into calls on the rules, then shows the result.
#include "ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>

#include "ui/board/boardcolumn.h"
#include "ui/board/boardlabels.h"
#include "ui/board/boardlayout.h"
#include "ui/board/buywindow.h"
#include "ui/board/symbollist.h"
#include "ui/credits/about.h"
#include "ui/credits/credits.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/frontwindow.h"
#include "ui/desktop/minimising.h"
#include "ui/desktop/screenfit.h"
#include "ui/desktop/sideplace.h"
#include "ui/desktop/windowhints.h"
#include "ui/files/loadwindow.h"
#include "ui/files/savewindow.h"
#include "ui/history/pricehistorywindow.h"
#include "ui/history/worthwindow.h"
#include "ui/howto/howtowindow.h"
#include "ui/scores/highscoreswindow.h"
#include "ui/shared/boardcolours.h"
#include "ui/shared/clickablepicture.h"
#include "ui/shared/colours.h"
#include "ui/shared/listselection.h"
#include "ui/shared/messageboxes.h"
#include "ui/shared/pictures.h"
#include "ui/shared/soundsetting.h"
#include "ui/shared/statusvalue.h"
#include "ui/shared/textfit.h"

namespace cashvale::ui {

namespace {

// One of the table's text columns, as a pointer to that member of every row.
using textcolumn = std::string_view stockinfo::*;

QString fixedcolumn(textcolumn field) {
  std::string text;
  for (const stockinfo& row : stocktable) (text += row.*field) += "\r\n";
  return QString::fromLatin1(text);
}

// The headers and columns, "Symbol" to "Buy", on the board.
QRect boardcolumns() {
  const boardlayout& at = boardplaces;
  QRect columns;
  for (const boardheader& header : at.headers) columns |= header.place.pixels();
  for (const twipsplace& column : {at.symbols, at.companies, at.lastprice, at.newprice, at.changeofprice,
                                   at.numberofshares, at.selllist, at.buylist})
    columns |= column.pixels();
  return columns;
}

// What a window manager's frame usually adds to a side window's inside, in pixels: allowed for
// until the window manager has framed the window once and its own frame is known.
struct frameguess {
  int width, height;
};
constexpr frameguess usualsideframe{.width = 8, .height = 32};

}  // namespace

mainwindow::mainwindow(messages& out, tunes& music, soundswitch& sound, randomsource& random,
                       std::function<void()> endprogram, QWidget* parent)
    : QMainWindow(parent), game_(out, music, random), sound_(sound), endprogram_(std::move(endprogram)) {
  connect(&game_, &gamesession::changed, this, &mainwindow::showstate);
  // An open table shows the game that just ended as soon as it is recorded.
  connect(&scores_, &scorekeeping::cleared, this, [this](clearing which, const fileoutcome& result) {
    if (scoreswindow_) scoreswindow_->showcleared(which, result);
  });
  connect(&scores_, &scorekeeping::gameentered, this, [this] {
    if (!scoreswindow_ || !scoreswindow_->isVisible()) return;
    scoreswindow_->setlastgame(scores_.lastgame());
    scoreswindow_->refresh();
  });
  setObjectName("Form1");
  setWindowTitle("Ca$hvale");
  setWindowIcon(windowicon());
  buildboard();
  buildmenus();
  setnormalplace();
  listwhileminimised(this);
}

void mainwindow::setnormalplace() {
  // The place is the frame's top left, the size the inside's. move() hands Qt a place that includes
  // the frame, which Qt asks the window manager to keep (north-west gravity) while it knows no frame
  // of the window's own; setGeometry() would put the inside there instead, as would a change of size
  // after the window is made (static gravity). So the inside gets its whole size first: the board
  // with the menu bar above it. A window shown before keeps the place the window manager last gave it
  // and the frame it had (the maximised one, which Qt would take for the frame to come): a game
  // played again starts on a new native window with no frame known.
  setWindowState(windowState() & ~Qt::WindowMaximized);
  const twipsplace& normal = boardplaces.normalplace;
  if (testAttribute(Qt::WA_WState_Created)) {
    destroy();
    setParent(parentWidget(), windowFlags());  // forgets the old frame
  }
  // Room for the whole board under the menu bar: only a smaller window scrolls it.
  resize(normal.pixelsize().expandedTo(boardplaces.board.pixels() + QSize(0, menuBar()->sizeHint().height())));
  move(normal.pixelcorner());
  keeponscreenunmanaged(this);  // no window manager maximises it there
}

mainwindow::~mainwindow() {
  // The program is ending: its windows go at once, while the last game's entry may still take a moment.
  if (scores_.entering())
    for (QWidget* top : QApplication::topLevelWidgets()) top->hide();
  scores_.finish();
}

buywindow* mainwindow::currentbuywindow() const { return buywindow_.data(); }

void mainwindow::buildboard() {
  auto* board = new QWidget(this);
  board->setObjectName("board");
  board->setFont(sansfont(boardlooks.points));
  board->setAutoFillBackground(true);
  setcolours(board, {{QPalette::Window, teal}});
  board->setMinimumSize(boardplaces.board.pixels());
  // A window smaller than the board (a small screen at a large pixel ratio)
  // scrolls it, so that every row and the picture can still be reached.
  auto* scroller = new QScrollArea(this);
  scroller->setObjectName("boardscroller");
  scroller->setFrameShape(QFrame::NoFrame);
  // The board's own widgets take the keys; the scroller has no name or frame to show for them.
  scroller->setFocusPolicy(Qt::NoFocus);
  scroller->setWidgetResizable(true);
  scroller->setWidget(board);
  setCentralWidget(scroller);

  const boardlayout& at = boardplaces;
  for (const boardheader& header : at.headers) makeheader(board, tr(header.text), header.place);

  symbols_ = makecolumn(board, "text1", tr("Symbol"), at.symbols, false);
  companies_ = makecolumn(board, "stock", tr("Company Name"), at.companies, false);
  lastprice_ = makecolumn(board, "lastprice", tr("Last"), at.lastprice, true);
  newprice_ = makecolumn(board, "newprice", tr("New"), at.newprice, true);
  changeofprice_ = makecolumn(board, "changeofprice", tr("Change"), at.changeofprice, true);
  numberofshares_ = makecolumn(board, "numberofshares", tr("Shares"), at.numberofshares, true);
  symbols_->setPlainText(fixedcolumn(&stockinfo::symbol));
  companies_->setPlainText(fixedcolumn(&stockinfo::company));
  fitcolumn(symbols_);
  fitcolumn(companies_);
  companies_->setToolTip(tr("Double-click a company for its price history"));
  companies_->chooserowsbykeyboard([this](int row) { showhistory(row); });
  for (boardcolumn* column : {symbols_, companies_, lastprice_, newprice_, changeofprice_, numberofshares_})
    column->viewport()->installEventFilter(this);

  selllist_ = makesymbollist(board, tr("Sell"), at.selllist);
  buylist_ = makesymbollist(board, tr("Buy"), at.buylist);
  selllist_->setObjectName("List1");
  buylist_->setObjectName("List2");
  sellchoice_ = new listselection(selllist_);
  buychoice_ = new listselection(buylist_);
  connect(sellchoice_, &listselection::selected, this, [this](int position) { sellall(position + 1); });
  connect(buychoice_, &listselection::selected, this, [this](int position) { openbuy(position + 1); });

  const boardlook& look = boardlooks;
  makestatus(board, tr("CASH"), at.cashcaption, look.cashcaption);
  cash_ = makestatusvalue(board, tr("CASH"), at.cash, look.cash);
  makestatus(board, tr("STOCK VALUE"), at.stockvaluecaption, look.stockvaluecaption);
  stockvalue_ = makestatusvalue(board, tr("STOCK VALUE"), at.stockvalue, look.stockvalue);
  makestatus(board, tr("Days Left"), at.daysleftcaption, look.daysleftcaption);
  daysleft_ = makestatusvalue(board, tr("Days Left"), at.daysleft, look.daysleft);
  cash_->setObjectName("mon");
  stockvalue_->setObjectName("svalue");
  daysleft_->setObjectName("daysleft");

  daypicture_ = new clickablepicture(nextdaypicture, board);
  daypicture_->setObjectName("Image1");
  daypicture_->setAccessibleName(tr("Next day"));
  daypicture_->setGeometry(at.daypicture.pixels());
  connect(daypicture_, &clickablepicture::clicked, this, &mainwindow::nextday);

  // By Tab: the columns, the two lists, the picture, then the three values.
  QWidget::setTabOrder(buylist_, daypicture_);
  QWidget::setTabOrder(daypicture_, cash_);
  QWidget::setTabOrder(cash_, stockvalue_);
  QWidget::setTabOrder(stockvalue_, daysleft_);
}

void mainwindow::buildmenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  QAction* save = file->addAction(tr("&Save Game"));
  save->setObjectName("save");
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  QAction* load = file->addAction(tr("&Load Game"));
  load->setObjectName("load");
  load->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  connect(save, &QAction::triggered, this, [this] {
    if (!savewindow_) savewindow_ = new savewindow(game_.state(), game_.out(), this);
    showsidewindow(savewindow_);
  });
  connect(load, &QAction::triggered, this, [this] {
    if (!loadwindow_) loadwindow_ = std::make_unique<loadwindow>(game_);
    showsidewindow(loadwindow_.get());
  });
  file->addSeparator();
  QAction* exit = file->addAction(tr("E&xit Game"));
  exit->setObjectName("exitgame");
  // Ctrl+Q as well, the desktop's usual key for quitting; the menu shows Ctrl+X.
  exit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)});
  connect(exit, &QAction::triggered, this, &mainwindow::exitgame);
  file->addSeparator();
  QAction* newgame = file->addAction(tr("&New Game"));
  newgame->setObjectName("newgame");
  newgame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(newgame, &QAction::triggered, this, &mainwindow::asknewgame);
  // The next day from anywhere on the board, as a click on the picture: no list jumps by Ctrl+D, and no
  // menu of any language opens by it.
  file->addSeparator();
  QAction* advance = file->addAction(tr("Next &Day"));
  advance->setObjectName("nextday");
  advance->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  connect(advance, &QAction::triggered, this, &mainwindow::nextday);

  QMenu* view = menuBar()->addMenu(tr("&View "));
  QAction* goal = view->addAction(tr("&Objective"));
  goal->setObjectName("objective");
  connect(goal, &QAction::triggered, &game_, &gamesession::tellobjective);
  QAction* highscores = view->addAction(tr("&High Scores"));
  highscores->setObjectName("highscores");
  connect(highscores, &QAction::triggered, this, [this] {
    if (!scoreswindow_) {
      scoreswindow_ = new highscoreswindow(scores_.folder().value_or(std::filesystem::path()), &game_.out(), this);
      connect(scoreswindow_, &highscoreswindow::clearasked, &scores_, &scorekeeping::clear);
      scoreswindow_->installEventFilter(this);
      refuseminimising(scoreswindow_);
    }
    scoreswindow_->setlastgame(scores_.lastgame());
    scoreswindow_->showtable();
  });
  QAction* sound = view->addAction(tr("&Sound"));
  sound->setObjectName("sound");
  sound->setCheckable(true);
  sound->setChecked(sound_.soundon());
  connect(sound, &QAction::toggled, this, [this](bool on) {
    keepsoundwanted(on);
    sound_.setsound(on);
  });
  QAction* worth = view->addAction(tr("&Worth"));
  worth->setObjectName("worth");
  connect(worth, &QAction::triggered, this, [this] {
    if (!worth_) {
      worth_ = new worthwindow(game_, this);
      worth_->installEventFilter(this);  // gives the focus back when it closes
      refuseminimising(worth_);
    }
    // Opened afresh beside the board, as the price history: the board's figures stay in view.
    if (!worth_->isVisible()) placebesideboard(worth_);
    worth_->showworth();
  });
  // F1 from every window of the game, as the desktop's programs open their help: a box asking a question
  // holds it back, as it holds back every other key of the game's windows.
  QAction* howto = view->addAction(tr("How to &Play"));
  howto->setObjectName("howtoplay");
  howto->setShortcut(QKeySequence(Qt::Key_F1));
  howto->setShortcutContext(Qt::ApplicationShortcut);
  connect(howto, &QAction::triggered, this, &mainwindow::showhowto);

  QMenu* bank = menuBar()->addMenu(tr("&Bank"));
  QAction* borrow = bank->addAction(tr("&Get Loan"));
  borrow->setObjectName("getloan");
  connect(borrow, &QAction::triggered, &game_, &gamesession::getloan);
  QAction* repay = bank->addAction(tr("&Pay Loan"));
  repay->setObjectName("payloan");
  connect(repay, &QAction::triggered, &game_, &gamesession::payloan);

  QAction* menuabout = menuBar()->addAction(tr("&About..."));
  menuabout->setObjectName("menuabout");
  connect(menuabout, &QAction::triggered, this, [this] {
    if (!about_) about_ = new aboutwindow(this);
    showsidewindow(about_);
  });
}

void mainwindow::showhowto() {
  if (!howto_) howto_ = new howtowindow(gamefigures(), this);
  // Closed, it gives the keys back to the window it was opened from.
  QWidget* from = QApplication::activeWindow();
  if (from != howto_) howtoopener_ = from;
  showsidewindow(howto_);
}

void mainwindow::open() {
  // The windows showing the old game's figures go with it: the buy dialog with its quantity, the price history.
  if (buywindow_) buywindow_->close();
  if (history_) history_->close();
  // A fresh window: no row selected in either list.
  for (QListWidget* list : {selllist_, buylist_}) {
    const QSignalBlocker quiet(list);
    list->setCurrentRow(-1);
    list->clearSelection();
  }
  // Played again, the window comes back with its normal place under the maximised one.
  if (!isVisible()) setnormalplace();
  leaveoutoftaskbar(this);
  showMaximized();
  game_.newgame();
}

void mainwindow::showstate() {
  const gamestate& state = game_.state();
  showcolumn(lastprice_, state.board.lastprice);
  showcolumn(newprice_, state.board.newprice);
  showcolumn(changeofprice_, state.board.changeofprice);
  showcolumn(numberofshares_, state.board.numberofshares);
  cash_->setText(QString::fromStdString(cashdisplay(state)));
  stockvalue_->setText(QString::fromStdString(stockvaluedisplay(state)));
  showcentredstatus(daysleft_, boardplaces.daysleft, QString::fromStdString(daysleftdisplay(state)));
}

bool mainwindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && !event->spontaneous() && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow()) {
    // A side window or the buy dialog closing: some window managers (openbox)
    // focus nothing then, so the board takes the focus back. Minimised by the
    // window manager (a hide of its own), it is not closing.
    QWidget* active = QApplication::activeWindow();
    // How to Play, opened from a side window that is still open, gives the keys back to it.
    if (watched == howto_ && howtoopener_ && howtoopener_ != this && howtoopener_->isVisible() &&
        (!active || active == watched)) {
      QTimer::singleShot(0, this, [this] {
        if (howtoopener_ && howtoopener_->isVisible() && !QApplication::activeModalWidget()) bringtofront(howtoopener_);
      });
      return QMainWindow::eventFilter(watched, event);
    }
    // A note opened meanwhile (New Game closes the old game's windows just before its welcome) keeps the front.
    if (!active || active == watched)
      QTimer::singleShot(0, this, [this] {
        if (!QApplication::activeModalWidget()) givefocusback(this);
      });
    return QMainWindow::eventFilter(watched, event);
  }
  // A click on a board column's viewport plays the main tune; the side windows and
  // the buy dialog are watched too, and a click on them plays nothing.
  if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QPlainTextEdit*>(watched->parent())) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton &&
        static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint()))
      cue(game_.music(), tunecue::columnclick);
  }
  // A double-click on a company opens its price history; the line under the pointer is the row.
  if (event->type() == QEvent::MouseButtonDblClick && watched == companies_->viewport()) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const int row = companies_->cursorForPosition(mouse->position().toPoint()).blockNumber() + 1;
    if (mouse->button() == Qt::LeftButton && row <= rowcount) showhistory(row);
  }
  return QMainWindow::eventFilter(watched, event);
}

void mainwindow::showhistory(int row) {
  if (!history_) {
    history_ = new pricehistorywindow(game_, this);
    history_->installEventFilter(this);  // gives the focus back when it closes
    refuseminimising(history_);
  }
  // Opened afresh, beside the board where it hides none of the columns.
  if (!history_->isVisible()) placebesideboard(history_);
  history_->showrow(row);
}

void mainwindow::placebesideboard(QWidget* window) {
  const QWidget* board = static_cast<const QScrollArea*>(centralWidget())->widget();  // where it stands when scrolled
  const QPoint origin = board->mapToGlobal(QPoint(0, 0));
  const boardonscreen shown{boardcolumns().translated(origin), QRect(origin, boardplaces.board.pixels())};
  // Until the window manager has framed it once, its frame is not known: allow for a usual one.
  // No taller or wider than the screen leaves room for (a small screen at a large pixel ratio).
  window->resize(window->size().boundedTo(roominside(screen()->availableGeometry(), frameallowance(window))));
  const QRect inside = window->geometry(), frame = window->frameGeometry();
  QSize framesize = frame.size().expandedTo(inside.size());
  if (frame.top() >= inside.top()) framesize += QSize(usualsideframe.width, usualsideframe.height);
  window->move(besideboard(shown, framesize, screen()->availableGeometry()));
}

void mainwindow::nextday() { followstep(game_.nextday()); }

void mainwindow::followstep(nextstep step) {
  switch (step) {
    case nextstep::stay:
      return;
    case nextstep::showcredits:
      cashvale::ui::showcredits(game_.music());
      game_.announcevictory();
      enterendedgame(true);
      close();
      return;
    case nextstep::playagain:
      enterendedgame(false);
      close();
      open();
      return;
    case nextstep::endprogram:
      enterendedgame(false);
      endprogram_();
      return;
  }
}

// Each game that ends goes on the high-score table, while the game goes on
// with its own boxes; one that cannot be kept is said on standard error and in
// the high-score window, never in a box of its own.
void mainwindow::enterendedgame(bool won) { scores_.enterendedgame(game_.state(), won, game_.loaded()); }

void mainwindow::sellall(int row) {
  game_.sellall(row);
  sellchoice_->release();  // sold: the row is not left looking chosen
}

void mainwindow::openbuy(int row) {
  // A dialog closed but not yet deleted is not reused: the next opening loads a new one.
  if (!buywindow_ || buywindow_->isclosed()) {
    buywindow_ = new buywindow(game_, this);
    buywindow_->installEventFilter(this);
    // Bought or cancelled, the row is not left looking chosen.
    connect(buywindow_, &QDialog::finished, buychoice_, &listselection::release);
    refuseminimising(buywindow_);
  }
  buywindow_->openbuy(row);
}

void mainwindow::showsidewindow(QWidget* window) {
  window->removeEventFilter(this);
  window->installEventFilter(this);
  refuseminimising(window);
  window->show();
  bringtofront(window);
}

void mainwindow::asknewgame() {
  // A fresh game exactly as playing again starts one; the game left unfinished
  // ends no period, so it makes no high score.
  if (!game_.out().askyesno({messageid::newgamequestion, {}})) return;
  close();
  open();
}

void mainwindow::exitgame() {
  if (game_.out().askyesno({messageid::quitquestion, {}})) endprogram_();
}

}  // namespace cashvale::ui
