// The window reads the game's price history each time it is told the game moved on.
#include "ui/history/pricehistorywindow.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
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
#include "ui/history/pricechart.h"
#include "ui/shared/boardwidgets.h"

namespace cashvale::ui {

// The kept days of one row, oldest first: day, price and a mark on a split.
class historymodel : public QAbstractTableModel {
 public:
  historymodel(const pricehistory& history, QObject* parent) : QAbstractTableModel(parent), history_(history) {}

  void showrow(int row) {
    beginResetModel();
    row_ = row;
    endResetModel();
  }

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(history_.size()); }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole)
      return index.column() == 2 ? int(Qt::AlignCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    const std::size_t day = std::size_t(index.row());
    switch (index.column()) {
      case 0:
        return QString::number(history_.daynumber(day));
      case 1:
        return QString::fromStdString(plainform(history_.at(day).prices[row_ - 1]));
      default:
        return history_.at(day).split(row_) ? QCoreApplication::translate("cashvale::ui::pricehistorywindow", "3 for 1")
                                            : QString();
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const names[] = {QT_TRANSLATE_NOOP("cashvale::ui::pricehistorywindow", "Day"),
                                        QT_TRANSLATE_NOOP("cashvale::ui::pricehistorywindow", "Price"),
                                        QT_TRANSLATE_NOOP("cashvale::ui::pricehistorywindow", "Split")};
    return QCoreApplication::translate("cashvale::ui::pricehistorywindow", names[section]);
  }

 private:
  const pricehistory& history_;
  int row_ = 1;
};

namespace {

QLabel* makelabel(QWidget* parent, const QFont& font, const QColor& colour) {
  auto* label = new QLabel(parent);
  label->setFont(font);
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, colour);
  label->setPalette(colours);
  return label;
}

}  // namespace

pricehistorywindow::pricehistorywindow(const gamestate& state, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state) {
  setObjectName("pricehistory");
  answerfreshkeysonly(this);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, teal);
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
  setAutoFillBackground(true);
  resize(620, 440);

  title_ = makelabel(this, sansfont(13.5, true), Qt::yellow);
  title_->setObjectName("historytitle");
  holding_ = makelabel(this, sansfont(9.75), Qt::green);
  holding_->setObjectName("holding");

  chart_ = new pricechart(this);
  model_ = new historymodel(state_.history, this);
  table_ = new QTableView(this);
  table_->setObjectName("historytable");
  table_->setAccessibleName(tr("Price history table"));
  table_->setModel(model_);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setFont(sansfont(8.25));
  table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(table_->font()).height() + 6);
  paintnavy(table_);
  QPalette navycolours = table_->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    navycolours.setColor(group, QPalette::AlternateBase, QColor(0, 0, 160));
  table_->setPalette(navycolours);
  table_->setAlternatingRowColors(true);

  views_ = new QStackedWidget(this);
  views_->addWidget(chart_);
  views_->addWidget(table_);

  toggle_ = new QPushButton(tr("&Table view"), this);
  toggle_->setObjectName("tabletoggle");
  toggle_->setCheckable(true);
  toggle_->setToolTip(tr("Show the prices as a table instead of a chart"));
  connect(toggle_, &QPushButton::toggled, this, [this](bool astable) {
    // The button says what pressing it will do.
    toggle_->setText(astable ? tr("&Chart view") : tr("&Table view"));
    toggle_->setToolTip(astable ? tr("Show the prices as a chart instead of a table")
                                : tr("Show the prices as a table instead of a chart"));
    views_->setCurrentWidget(astable ? static_cast<QWidget*>(table_) : chart_);
    if (astable) table_->scrollToBottom();
  });
  QLabel* keys = makelabel(this, sansfont(8.25), Qt::white);
  keys->setText(tr("Up, Down: previous, next stock    Esc: close"));

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(keys, 1);
  bottom->addWidget(toggle_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 10);
  layout->setSpacing(6);
  layout->addWidget(title_);
  layout->addWidget(holding_);
  layout->addWidget(views_, 1);
  layout->addLayout(bottom);
  setFocusProxy(chart_);
  toggle_->installEventFilter(this);
}

pricehistorywindow::~pricehistorywindow() = default;

void pricehistorywindow::showrow(int row) {
  row_ = row;
  refresh();
  show();
  bringtofront(this);
}

void pricehistorywindow::refresh() {
  const stockinfo& info = stock(row_);
  const QString company = QString::fromLatin1(info.company);
  setWindowTitle(tr("Price History: %1").arg(company));
  title_->setText(QStringLiteral("%1 (%2)").arg(company, QString::fromLatin1(info.symbol).trimmed()));
  const double held = state_.shares[row_ - 1];
  holding_->setVisible(held > 0);
  if (held > 0)
    holding_->setText(tr("You hold %1 shares, worth %2")
                          .arg(QString::fromStdString(plainform(held)),
                               QString::fromStdString(plainform(held * state_.prices[row_ - 1]))));
  chart_->showrow(state_.history, row_);
  setAccessibleDescription(chart_->accessibleDescription());
  model_->showrow(row_);
  if (table_->isVisible()) table_->scrollToBottom();
}

void pricehistorywindow::step(int by) {
  row_ = (row_ - 1 + by + rowcount) % rowcount + 1;
  refresh();
}

bool pricehistorywindow::steppingkey(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (!plain || (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down)) return false;
  step(event->key() == Qt::Key_Up ? -1 : +1);
  return true;
}

// The button would move the focus with Up and Down; here they change the stock.
bool pricehistorywindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && steppingkey(static_cast<QKeyEvent*>(event))) return true;
  return QWidget::eventFilter(watched, event);
}

void pricehistorywindow::keyPressEvent(QKeyEvent* event) {
  // The table keeps Up and Down for its own rows; everywhere else they change the stock.
  if (steppingkey(event)) return;
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace cashvale::ui
