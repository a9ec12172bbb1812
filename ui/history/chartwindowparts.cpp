// The chart windows' common look, set up in one place.
#include "ui/history/chartwindowparts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include "ui/desktop/fonts.h"
#include "ui/history/historylayout.h"
#include "ui/shared/boardcolours.h"
#include "ui/shared/colours.h"

namespace cashvale::ui {

void paintchartwindow(QWidget* window) {
  setcolours(window, {{QPalette::Window, teal}, {QPalette::WindowText, Qt::white}});
  window->setAutoFillBackground(true);
}

void stylecharttable(QTableView* table) {
  table->verticalHeader()->hide();
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setFont(sansfont(historyplaces.textpoints));
  table->verticalHeader()->setDefaultSectionSize(QFontMetrics(table->font()).height() + historyplaces.rowpadding);
  paintnavy(table);
  setcolours(table, {{QPalette::AlternateBase, QColor(0, 0, 160)}});
  table->setAlternatingRowColors(true);
}

}  // namespace cashvale::ui
