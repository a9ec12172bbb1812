// The window reads the worth history each time the session tells it the game moved on.
#include "ui/history/worthwindow.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "market/numbers.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/freshkeys.h"
#include "ui/desktop/frontwindow.h"
#include "ui/desktop/screenfit.h"
#include "ui/history/chartwindowparts.h"
#include "ui/history/historylayout.h"
#include "ui/history/worthchart.h"
#include "ui/shared/closekeys.h"
#include "ui/shared/colours.h"

namespace cashvale::ui {

// The kept days, oldest first: day, worth, and the objective reached on it.
class worthmodel : public QAbstractTableModel {
 public:
  worthmodel(const worthbook& book, QObject* parent) : QAbstractTableModel(parent), book_(book) {}

  void reread() {
    beginResetModel();
    endResetModel();
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : int(book_.shown().size());
  }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole)
      return index.column() == 2 ? int(Qt::AlignCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    const worthhistory& history = book_.shown();
    const std::size_t day = std::size_t(index.row());
    switch (index.column()) {
      case 0:
        return QString::number(history.daynumber(day));
      case 1:
        return QString::fromStdString(plainform(history.at(day)));
      default:
        for (const reachedobjective& reached : history.reached())
          if (reached.day == history.daynumber(day))
            return QCoreApplication::translate("cashvale::ui::worthwindow", "Objective %1 reached").arg(reached.level);
        return QString();
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const names[] = {QT_TRANSLATE_NOOP("cashvale::ui::worthwindow", "Day"),
                                        QT_TRANSLATE_NOOP("cashvale::ui::worthwindow", "Worth"),
                                        QT_TRANSLATE_NOOP("cashvale::ui::worthwindow", "Objective")};
    return QCoreApplication::translate("cashvale::ui::worthwindow", names[section]);
  }

 private:
  const worthbook& book_;
};

namespace {

QString tablehint(bool astable) {
  return astable ? worthwindow::tr("Show your worth as a chart instead of a table")
                 : worthwindow::tr("Show your worth as a table instead of a chart");
}

}  // namespace

worthwindow::worthwindow(const gamesession& game, QWidget* parent) : QWidget(parent, Qt::Window), game_(game) {
  setObjectName("worth");
  setWindowTitle(tr("Your Worth"));
  answerfreshkeysonly(this);
  paintchartwindow(this);
  resize(historyplaces.window);

  QLabel* title = colouredlabel(this, QString(), sansfont(historyplaces.titlepoints, true), Qt::yellow);
  title->setObjectName("worthtitle");
  title->setText(tr("Your worth at the start of each day"));
  QLabel* meaning = colouredlabel(this, QString(), sansfont(historyplaces.holdingpoints), Qt::white);
  meaning->setObjectName("worthmeaning");
  meaning->setText(tr("Cash plus stock value, less what you owe the bank"));
  note_ = colouredlabel(this, QString(), sansfont(historyplaces.holdingpoints), Qt::green);
  note_->setObjectName("worthnote");
  note_->setWordWrap(true);

  chart_ = new worthchart(this);
  model_ = new worthmodel(game_.worth(), this);
  table_ = new QTableView(this);
  table_->setObjectName("worthtable");
  table_->setAccessibleName(tr("Worth table"));
  table_->setModel(model_);
  stylecharttable(table_);

  views_ = new QStackedWidget(this);
  views_->addWidget(chart_);
  views_->addWidget(table_);

  toggle_ = new QPushButton(QCoreApplication::translate("cashvale::ui::pricehistorywindow", "&Table view"), this);
  toggle_->setObjectName("tabletoggle");
  toggle_->setCheckable(true);
  toggle_->setToolTip(tablehint(false));
  connect(toggle_, &QPushButton::toggled, this, [this](bool astable) {
    // The button says what pressing it will do.
    toggle_->setText(astable ? QCoreApplication::translate("cashvale::ui::pricehistorywindow", "&Chart view")
                             : QCoreApplication::translate("cashvale::ui::pricehistorywindow", "&Table view"));
    toggle_->setToolTip(tablehint(astable));
    views_->setCurrentWidget(astable ? static_cast<QWidget*>(table_) : chart_);
    if (astable) table_->scrollToBottom();
  });
  QLabel* keys = colouredlabel(this, QString(), sansfont(historyplaces.keypoints), Qt::white);
  keys->setObjectName("worthkeys");
  keys->setText(tr("Esc: close"));
  closeonkeys(this);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(keys, 1);
  bottom->addWidget(toggle_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 10);
  layout->setSpacing(6);
  layout->addWidget(title);
  layout->addWidget(meaning);
  layout->addWidget(note_);
  layout->addWidget(views_, 1);
  layout->addLayout(bottom);
  setFocusProxy(chart_);
  keeponscreen(this);

  connect(&game_, &gamesession::changed, this, [this] {
    if (isVisible()) refresh();
  });
}

worthwindow::~worthwindow() = default;

void worthwindow::showworth() {
  refresh();
  show();
  bringtofront(this);
}

void worthwindow::refresh() {
  const worthhistory& history = game_.worth().shown();
  QStringList notes;
  //: %1 is the day of the whole game the saved game was loaded on.
  if (history.loaded()) notes << tr("Loaded on day %1: a saved game keeps no earlier days.").arg(history.startday());
  if (history.ended()) notes << tr("This game is over: it stays here until the next game's first day.");
  note_->setText(notes.join('\n'));
  note_->setVisible(!notes.isEmpty());
  chart_->showhistory(history);
  setAccessibleDescription(notes.isEmpty() ? chart_->accessibleDescription()
                                           : notes.join(' ') + ' ' + chart_->accessibleDescription());
  model_->reread();
  if (table_->isVisible()) table_->scrollToBottom();
}

}  // namespace cashvale::ui
