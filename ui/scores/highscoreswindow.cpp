// The high-score table as a navy grid on the board's teal, read afresh from its file each time.
#include "ui/scores/highscoreswindow.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "market/numbers.h"
#include "savegame/scorefile.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/screenfit.h"
#include "ui/scores/scoreslayout.h"
#include "ui/shared/boardwidgets.h"

namespace cashvale::ui {
namespace {

enum column { rankcolumn, namecolumn, resultcolumn, cashcolumn, dayscolumn, datecolumn, gamecolumn, columns };

QLabel* makelabel(QWidget* parent, const QFont& font, const QColor& colour) {
  auto* label = new QLabel(parent);
  label->setFont(font);
  label->setWordWrap(true);
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, colour);
  label->setPalette(colours);
  return label;
}

QString resulttext(const scoreentry& entry) {
  return entry.won ? highscoreswindow::tr("Won")
                   : highscoreswindow::tr("Game over at objective %1").arg(entry.objective);
}

QString datetext(std::int64_t when) {
  // In UTC, as the file keeps it and the column's header says: the same on every machine.
  return QDateTime::fromSecsSinceEpoch(when).toUTC().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

}  // namespace

highscoreswindow::highscoreswindow(std::filesystem::path folder, QWidget* parent)
    : QDialog(parent, Qt::Window), folder_(std::move(folder)) {
  setObjectName("highscores");
  setWindowTitle(tr("High Scores"));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, teal);
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
  setAutoFillBackground(true);
  move(scoresplaces.left.pixels(), scoresplaces.top.pixels());
  keeponscreen(this);

  title_ = makelabel(this, sansfont(13.5, true), Qt::yellow);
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
  table_->setFont(sansfont(9.75));
  table_->horizontalHeader()->setFont(sansfont(8.25, true));
  table_->horizontalHeader()->setHighlightSections(false);
  table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(table_->font()).height() + 8);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  paintnavy(table_);

  empty_ = makelabel(this, sansfont(9.75), Qt::white);
  empty_->setText(tr("No game has ended yet."));
  damaged_ = makelabel(this, sansfont(9.75, true), Qt::yellow);
  damaged_->setObjectName("damagenote");
  damaged_->setText(tr("Part of the high-score file could not be read; only what could is shown."));

  lastgamenote_ = makelabel(this, sansfont(9.75, true), Qt::yellow);
  lastgamenote_->setObjectName("lastgamenote");

  close_ = new QPushButton(tr("Close"), this);
  close_->setObjectName("closescores");
  close_->setFont(sansfont(9.75, true));
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  QLabel* keys = makelabel(this, sansfont(8.25), Qt::white);
  keys->setText(tr("Esc: close"));

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(keys, 1);
  bottom->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 10);
  layout->setSpacing(6);
  layout->addWidget(title_);
  layout->addWidget(table_, 1);
  layout->addWidget(empty_);
  layout->addWidget(damaged_);
  layout->addWidget(lastgamenote_);
  layout->addLayout(bottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setFocusProxy(table_);
}

void highscoreswindow::showtable() {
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
  empty_->setVisible(read.entries.empty());
  sayaboutlastgame();
  fittocontents();  // again, with the lines under the grid shown or hidden
}

void highscoreswindow::sayaboutlastgame() {
  QString said;
  if (last_ && !last_->result.kept) {
    // A path has no blanks: it may be broken after each folder to fit the line.
    QString file = QString::fromStdString(last_->result.file.string());
    file.replace(QLatin1Char('/'), QStringLiteral("/\u200b"));
    //: %1 is the high-score file, %2 the system's reason, in lower case.
    said = tr("The game you just played could not be kept in \"%1\": %2.")
               .arg(file, QString::fromStdString(last_->result.whynot));
  } else if (last_ && newest_ < 0) {
    said = tr("The game you just played did not rank among the ten best.");
  }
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
  for (int column = 0; column < columns; ++column) header->resizeSection(column, header->sectionSize(column) + 12);
  header->setMinimumSectionSize(0);
  int others = 2 * table_->frameWidth();
  for (int column = 0; column < columns; ++column)
    if (column != namecolumn) others += header->sectionSize(column);
  // What the window's frame and margins leave of the screen's available area for the grid.
  const QScreen* shownon = screen() ? screen() : QGuiApplication::primaryScreen();
  const QMargins margins = layout()->contentsMargins();
  // The layout's own height for everything but the grid, which it counts at the grid's size so far.
  layout()->invalidate();
  const int besidegrid =
      layout()->sizeHint().height() - layout()->itemAt(layout()->indexOf(table_))->sizeHint().height();
  const QSize room = roominside(shownon->availableGeometry(), frameallowance(this)) -
                     QSize(margins.left() + margins.right(), besidegrid);
  const int shortestname = QFontMetrics(table_->font()).horizontalAdvance(QString(6, QLatin1Char('M')));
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
}

void highscoreswindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace cashvale::ui
