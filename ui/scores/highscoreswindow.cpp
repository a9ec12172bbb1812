// The high-score table as a navy grid on the board's teal, the statistics under it, both read afresh from their files
// each time.
#include "ui/scores/highscoreswindow.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "market/numbers.h"
#include "savegame/scorefile.h"
#include "savegame/statisticsfile.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/screenfit.h"
#include "ui/scores/scoreslayout.h"
#include "ui/shared/boardcolours.h"
#include "ui/shared/closekeys.h"
#include "ui/shared/colours.h"
#include "ui/shared/messageboxes.h"
#include "ui/shared/statusvalue.h"

namespace cashvale::ui {
namespace {

enum column { rankcolumn, namecolumn, resultcolumn, cashcolumn, dayscolumn, datecolumn, gamecolumn, columns };

QLabel* makelabel(QWidget* parent, const QFont& font, const QColor& colour) {
  QLabel* label = colouredlabel(parent, QString(), font, colour);
  label->setWordWrap(true);
  return label;
}

QString resulttext(const scoreentry& entry) {
  return entry.won ? highscoreswindow::tr("Won")
                   : highscoreswindow::tr("Game over at objective %1").arg(entry.objective);
}

// The statistics shown, in order: down the first pair of columns under the grid, then down the second.
enum statistic { played, won, wonshare, bestcash, overat1, overat2, overat3, longestgame, statistics };
constexpr int statisticrows = statistics / 2;

QString statisticcaption(statistic which) {
  switch (which) {
    case played:
      return highscoreswindow::tr("Games played");
    case won:
      return highscoreswindow::tr("Games won");
    case overat1:
      return highscoreswindow::tr("Game over at objective %1").arg(1);
    case overat2:
      return highscoreswindow::tr("Game over at objective %1").arg(2);
    case overat3:
      return highscoreswindow::tr("Game over at objective %1").arg(3);
    case wonshare:
      return highscoreswindow::tr("Share of games won");
    case bestcash:
      return highscoreswindow::tr("Best cash");
    case longestgame:
      return highscoreswindow::tr("Longest game in days");
    case statistics:
      break;
  }
  return {};
}

QString datetext(std::int64_t when) {
  // In UTC, as the file keeps it and the column's header says: the same on every machine.
  return QDateTime::fromSecsSinceEpoch(when).toUTC().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

}  // namespace

highscoreswindow::highscoreswindow(std::filesystem::path folder, messages* questions, QWidget* parent)
    : QDialog(parent, Qt::Window), folder_(std::move(folder)), questions_(questions) {
  setObjectName("highscores");
  setWindowTitle(tr("High Scores"));
  setcolours(this, {{QPalette::Window, teal}, {QPalette::WindowText, Qt::white}});
  setAutoFillBackground(true);
  move(scoresplaces.left.pixels(), scoresplaces.top.pixels());
  keeponscreen(this);

  title_ = makelabel(this, sansfont(scoresplaces.titlepoints, true), Qt::yellow);
  title_->setText(tr("The ten best games"));

  table_ = new QTableWidget(0, columns, this);
  table_->setObjectName("highscoretable");
  table_->setAccessibleName(tr("High scores"));
  table_->setHorizontalHeaderLabels(
      {tr("Rank"), tr("Name"), tr("Result"), tr("Cash"), tr("Days"), tr("Date (UTC)"), tr("Game")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setTabKeyNavigation(false);
  table_->setWordWrap(false);
  table_->setTextElideMode(Qt::ElideRight);  // a long name ends in "…" on screen; its cell still reads it whole
  table_->setFont(sansfont(scoresplaces.textpoints));
  table_->horizontalHeader()->setFont(sansfont(scoresplaces.headerpoints, true));
  table_->horizontalHeader()->setHighlightSections(false);
  table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(table_->font()).height() + scoresplaces.rowpadding);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  paintnavy(table_);

  empty_ = makelabel(this, sansfont(scoresplaces.textpoints), Qt::white);
  empty_->setText(tr("No game has ended yet."));
  damaged_ = makelabel(this, sansfont(scoresplaces.textpoints, true), Qt::yellow);
  damaged_->setObjectName("damagenote");
  damaged_->setText(tr("Part of the high-score file could not be read; only what could is shown."));

  lastgamenote_ = makelabel(this, sansfont(scoresplaces.textpoints, true), Qt::yellow);
  lastgamenote_->setObjectName("lastgamenote");

  // Under the grid, in two pairs of columns, which leaves the grid the screen's width: each value is
  // read-only and takes the focus by Tab, so a screen reader reads it with its caption, as the
  // board's cash and days left are read.
  QLabel* statisticstitle = makelabel(this, sansfont(scoresplaces.titlepoints, true), Qt::yellow);
  statisticstitle->setObjectName("statisticstitle");
  statisticstitle->setText(tr("Statistics"));
  auto* statisticsgrid = new QGridLayout;
  statisticsgrid->setHorizontalSpacing(10);
  statisticsgrid->setColumnMinimumWidth(2, 14);
  statisticsgrid->setVerticalSpacing(4);
  for (int row = 0; row < statistics; ++row) {
    const QString caption = statisticcaption(statistic(row));
    QLabel* label = makelabel(this, sansfont(scoresplaces.textpoints), Qt::white);
    label->setWordWrap(false);
    label->setText(caption);
    QLineEdit* value =
        makestatusvalue(this, caption, twipsplace(0, 0, 0, 0), {Qt::white, scoresplaces.textpoints, Qt::AlignRight});
    value->setFont(sansfont(scoresplaces.textpoints, true));
    // On its caption's line: the grid centres both in the row.
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setTextMargins(-2, 0, -4, 0);
    value->setObjectName(QStringLiteral("statistic%1").arg(row));
    label->setBuddy(value);
    const int column = row < statisticrows ? 0 : 3;
    statisticsgrid->addWidget(label, row % statisticrows, column, Qt::AlignVCenter);
    statisticsgrid->addWidget(value, row % statisticrows, column + 1, Qt::AlignVCenter);
    values_.push_back(value);
  }
  statisticsdamaged_ = makelabel(this, sansfont(scoresplaces.textpoints, true), Qt::yellow);
  statisticsdamaged_->setObjectName("statisticsdamagenote");
  statisticsdamaged_->setText(tr("Part of the statistics file could not be read; only what could is shown."));

  clearscores_ = new QPushButton(tr("Clear &High Scores"), this);
  clearscores_->setObjectName("clearscores");
  clearstatistics_ = new QPushButton(tr("Clear &Statistics"), this);
  clearstatistics_->setObjectName("clearstatistics");
  close_ = new QPushButton(tr("Close"), this);
  close_->setObjectName("closescores");
  for (QPushButton* button : {clearscores_, clearstatistics_, close_}) {
    button->setFont(sansfont(scoresplaces.textpoints, true));
    button->setAutoDefault(false);
  }
  connect(clearscores_, &QPushButton::clicked, this, [this] { askclear(clearing::highscores); });
  connect(clearstatistics_, &QPushButton::clicked, this, [this] { askclear(clearing::statistics); });
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  QLabel* keys = makelabel(this, sansfont(scoresplaces.keypoints), Qt::white);
  keys->setText(tr("Esc: close"));

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(keys, 1);
  bottom->addWidget(clearscores_);
  bottom->addWidget(clearstatistics_);
  bottom->addWidget(close_);
  statisticsgrid->setColumnStretch(5, 1);
  // Everything stands on a page that scrolls inside the window where the screen is too small for it.
  page_ = new QWidget;
  auto* layout = new QVBoxLayout(page_);
  layout->setContentsMargins(scoresplaces.margins);
  layout->setSpacing(scoresplaces.spacing);
  layout->addWidget(title_);
  layout->addWidget(table_, 1);
  layout->addWidget(empty_);
  layout->addWidget(damaged_);
  layout->addWidget(lastgamenote_);
  layout->addSpacing(4);
  layout->addWidget(statisticstitle);
  layout->addLayout(statisticsgrid);
  layout->addWidget(statisticsdamaged_);
  layout->addLayout(bottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  scroller_ = new QScrollArea(this);
  scroller_->setObjectName("scoresscroller");
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setWidget(page_);
  scroller_->viewport()->setAutoFillBackground(false);
  auto* whole = new QVBoxLayout(this);
  whole->setContentsMargins(0, 0, 0, 0);
  whole->addWidget(scroller_);
  QWidget::setTabOrder(table_, values_.front());
  for (std::size_t at = 1; at < values_.size(); ++at) QWidget::setTabOrder(values_[at - 1], values_[at]);
  QWidget::setTabOrder(values_.back(), clearscores_);
  QWidget::setTabOrder(clearscores_, clearstatistics_);
  QWidget::setTabOrder(clearstatistics_, close_);
  setFocusProxy(table_);
  closeonkeys(this);
}

void highscoreswindow::showtable() {
  clearednote_.clear();
  refresh();
  show();
  raise();
  activateWindow();
  table_->setFocus(Qt::OtherFocusReason);
}

void highscoreswindow::refresh() {
  const readtable read = folder_.empty() ? readtable{} : readscorefile(folder_);
  fill(read.entries);
  damaged_->setVisible(read.damaged);
  const readstatistics counted = folder_.empty() ? readstatistics{} : readstatisticsfile(folder_);
  showstatistics(counted.statistics);
  statisticsdamaged_->setVisible(counted.damaged);
  empty_->setVisible(read.entries.empty());
  sayaboutlastgame();
  fittocontents();  // again, with the lines under the grid shown or hidden
}

void highscoreswindow::showstatistics(const gamestatistics& counts) {
  const auto number = [](std::int64_t count) { return QString::number(count); };
  const auto orelse = [](const auto& value, const auto& shown) { return value ? shown(*value) : tr("none"); };
  const QString texts[statistics] = {
      number(counts.played()),
      number(counts.won),
      //: A share of the games, %1 a whole number from 0 to 100.
      orelse(counts.wonshare(), [](double share) { return tr("%1%").arg(std::lround(share * 100)); }),
      orelse(counts.bestcash, [](double cash) { return QString::fromStdString(plainform(cash)); }),
      number(counts.overat[0]),
      number(counts.overat[1]),
      number(counts.overat[2]),
      orelse(counts.longestdays, [](std::int64_t days) { return QString::number(days); }),
  };
  for (int row = 0; row < statistics; ++row) {
    QLineEdit* value = values_[std::size_t(row)];
    value->setText(texts[row]);
    value->setCursorPosition(0);
    // As wide as its text needs, and at least seven digits wide, so that the two columns of values line up.
    value->setFixedWidth(std::max(value->fontMetrics().horizontalAdvance(texts[row]) + 8,
                                  value->fontMetrics().horizontalAdvance(QStringLiteral("0000000"))));
  }
}

void highscoreswindow::askclear(clearing which) {
  const message question{
      which == clearing::highscores ? messageid::clearscoresquestion : messageid::clearstatisticsquestion, {}};
  const bool yes = questions_ ? questions_->askyesno(question) : askyesnobox(this, question);
  if (yes) emit clearasked(which);
}

void highscoreswindow::showcleared(clearing which, const fileoutcome& result) {
  clearednote_.clear();
  if (!result.kept) {
    // A path has no blanks: it may be broken after each folder to fit the line.
    const QString file =
        QString::fromStdString(result.file.string()).replace(QLatin1Char('/'), QStringLiteral("/\u200b"));
    const QString why = QString::fromStdString(result.whynot);
    //: %1 is the file, %2 the system's reason, in lower case.
    clearednote_ = which == clearing::highscores
                       ? tr("The high scores could not be cleared in \"%1\": %2.").arg(file, why)
                       : tr("The statistics could not be cleared in \"%1\": %2.").arg(file, why);
  } else if (which == clearing::highscores) {
    last_.reset();  // the game that ended last is no longer in the table, and need not be
  }
  refresh();
}

void highscoreswindow::sayaboutlastgame() {
  // A path has no blanks: it may be broken after each folder to fit the line.
  const auto breakable = [](const std::filesystem::path& file) {
    return QString::fromStdString(file.string()).replace(QLatin1Char('/'), QStringLiteral("/\u200b"));
  };
  QStringList lines;
  if (!clearednote_.isEmpty()) lines << clearednote_;
  if (last_ && !last_->result.kept) {
    //: %1 is the high-score file, %2 the system's reason, in lower case.
    lines << tr("The game you just played could not be kept in \"%1\": %2.")
                 .arg(breakable(last_->result.file), QString::fromStdString(last_->result.whynot));
  } else if (last_ && newest_ < 0) {
    lines << tr("The game you just played did not rank among the ten best.");
  }
  if (last_ && !last_->counted.kept && !last_->counted.file.empty()) {
    //: %1 is the statistics file, %2 the system's reason, in lower case.
    lines << tr("The game you just played could not be counted in \"%1\": %2.")
                 .arg(breakable(last_->counted.file), QString::fromStdString(last_->counted.whynot));
  }
  const QString said = lines.join(QLatin1Char('\n'));
  lastgamenote_->setText(said);
  lastgamenote_->setAccessibleName(QString(said).remove(QChar(0x200b)));
  lastgamenote_->setVisible(!said.isEmpty());
}

void highscoreswindow::fill(const std::vector<scoreentry>& entries) {
  table_->clearContents();
  table_->setRowCount(int(entries.size()));
  // After a game of this program's, its own row; else the newest of all.
  if (last_) {
    const auto row = last_->result.kept ? findentry(entries, last_->entry) : std::nullopt;
    newest_ = row ? int(*row) : -1;
  } else {
    newest_ = entries.empty() ? -1 : int(newestentry(entries));
  }
  QFont bold = table_->font();
  bold.setBold(true);
  for (int row = 0; row < int(entries.size()); ++row) {
    const scoreentry& entry = entries[std::size_t(row)];
    const QString texts[columns] = {
        QString::number(row + 1),
        QString::fromUtf8(entry.name),
        resulttext(entry),
        QString::fromStdString(plainform(entry.cash)),
        QString::number(entry.days),
        datetext(entry.when),
        entry.loaded ? tr("Loaded") : tr("New"),
    };
    for (int column = 0; column < columns; ++column) {
      auto* item = new QTableWidgetItem(texts[column]);
      if (column == namecolumn) item->setToolTip(texts[column]);
      const bool number = column == rankcolumn || column == cashcolumn || column == dayscolumn;
      item->setTextAlignment(Qt::Alignment(number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      if (row == newest_) {
        // Yellow on the navy, like the board's captions on its teal.
        item->setBackground(QColor(Qt::yellow));
        item->setForeground(navy);
        item->setFont(bold);
        item->setData(Qt::AccessibleDescriptionRole, tr("the newest game"));
      }
      table_->setItem(row, column, item);
    }
  }
  if (newest_ >= 0) table_->setCurrentCell(newest_, rankcolumn, QItemSelectionModel::NoUpdate);
  table_->setAccessibleDescription(newest_ >= 0 ? tr("The newest game is in row %1.").arg(newest_ + 1) : QString());
  fittocontents();
}

// The grid is as large as its ten rows and widest texts, so it never scrolls where the screen
// has room for it; a name longer than the screen leaves room for is elided, and a screen too
// small for the rest (a small one at a large pixel ratio) scrolls the grid inside the window.
void highscoreswindow::fittocontents() {
  table_->resizeColumnsToContents();
  QHeaderView* header = table_->horizontalHeader();
  for (int column = 0; column < columns; ++column)
    header->resizeSection(column, header->sectionSize(column) + scoresplaces.columnpadding);
  header->setMinimumSectionSize(0);
  int others = 2 * table_->frameWidth();
  for (int column = 0; column < columns; ++column)
    if (column != namecolumn) others += header->sectionSize(column);
  // What the window's frame and margins leave of the screen's available area for the grid.
  const QScreen* shownon = screen() ? screen() : QGuiApplication::primaryScreen();
  QLayout* pagelayout = page_->layout();
  const QMargins margins = pagelayout->contentsMargins();
  // The layout's own height for everything but the grid, which it counts at the grid's size so far.
  pagelayout->invalidate();
  const int besidegrid =
      pagelayout->sizeHint().height() - pagelayout->itemAt(pagelayout->indexOf(table_))->sizeHint().height();
  const QSize screenroom = roominside(shownon->availableGeometry(), frameallowance(this));
  const int shortestname =
      QFontMetrics(table_->font()).horizontalAdvance(QString(scoresplaces.shortestname, QLatin1Char('M')));
  // A screen too small for the rest still leaves the grid a few rows; then the whole page scrolls.
  const int fewrows = 2 * table_->frameWidth() + table_->horizontalHeader()->sizeHint().height() +
                      3 * table_->verticalHeader()->defaultSectionSize();
  const QSize room =
      (screenroom - QSize(margins.left() + margins.right(), besidegrid)).expandedTo(QSize(3 * shortestname, fewrows));
  header->resizeSection(namecolumn,
                        std::min(header->sectionSize(namecolumn), std::max(room.width() - others, shortestname)));
  const int rows = int(std::max<std::size_t>(tablelength, std::size_t(table_->rowCount())));
  const QSize whole(
      others + header->sectionSize(namecolumn),
      2 * table_->frameWidth() + header->sizeHint().height() + rows * table_->verticalHeader()->defaultSectionSize());
  const bool scrolls = whole.width() > room.width() || whole.height() > room.height();
  const Qt::ScrollBarPolicy policy = scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  table_->setHorizontalScrollBarPolicy(policy);
  table_->setVerticalScrollBarPolicy(policy);
  table_->setFixedSize(scrolls ? whole.boundedTo(room) : whole);
  // The window holds the whole page where the screen has room, else what there is room for,
  // with a scroll bar where the page is cut.
  pagelayout->activate();
  QSize wanted = page_->size();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  if (wanted.height() > screenroom.height()) wanted.rwidth() += bar;
  if (wanted.width() > screenroom.width()) wanted.rheight() += bar;
  setFixedSize(wanted.boundedTo(screenroom));
}

}  // namespace cashvale::ui
