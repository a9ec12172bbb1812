// The chart windows' common look, set up in one place.
#include "ui/history/chartwindowparts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include "ui/desktop/fonts.h"
#include "ui/shared/boardwidgets.h"

namespace cashvale::ui {

void paintchartwindow(QWidget* window) {
  QPalette colours = window->palette();
  colours.setColor(QPalette::Window, teal);
  colours.setColor(QPalette::WindowText, Qt::white);
  window->setPalette(colours);
  window->setAutoFillBackground(true);
}

QLabel* makechartlabel(QWidget* parent, const QFont& font, const QColor& colour) {
  auto* label = new QLabel(parent);
  label->setFont(font);
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, colour);
  label->setPalette(colours);
  return label;
}

void stylecharttable(QTableView* table) {
  table->verticalHeader()->hide();
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setFont(sansfont(8.25));
  table->verticalHeader()->setDefaultSectionSize(QFontMetrics(table->font()).height() + 6);
  paintnavy(table);
  QPalette navycolours = table->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    navycolours.setColor(group, QPalette::AlternateBase, QColor(0, 0, 160));
  table->setPalette(navycolours);
  table->setAlternatingRowColors(true);
}

}  // namespace cashvale::ui
