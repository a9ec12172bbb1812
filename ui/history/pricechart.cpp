// A stock's chart and its words for a screen reader.
#include "ui/history/pricechart.h"

#include <QCoreApplication>

#include "market/numbers.h"
#include "market/stocktable.h"

namespace cashvale::ui {
namespace {

QString plain(double value) { return QString::fromStdString(plainform(value)); }

}  // namespace

QString historydescription(const pricehistory& history, int row) {
  const QString company = QString::fromLatin1(stock(row).company);
  const std::size_t days = history.size();
  if (days == 0) return QCoreApplication::translate("cashvale::ui::pricechart", "%1, no days").arg(company);
  QStringList prices;
  const std::size_t listed = days <= 6 ? days : 3;
  for (std::size_t i = 0; i < listed; ++i) prices << plain(history.at(i).prices[row - 1]);
  if (listed < days) prices << QStringLiteral("\u2026");
  QString words = QCoreApplication::translate("cashvale::ui::pricechart", "%1, %2 %3: %4; now %5")
                      .arg(company)
                      .arg(days)
                      .arg(days == 1 ? QCoreApplication::translate("cashvale::ui::pricechart", "day")
                                     : QCoreApplication::translate("cashvale::ui::pricechart", "days"))
                      .arg(prices.join(", "))
                      .arg(plain(history.latest().prices[row - 1]));
  int splits = 0;
  std::int64_t lastsplit = 0;
  for (std::size_t i = 0; i < days; ++i)
    if (history.at(i).split(row)) {
      ++splits;
      lastsplit = history.daynumber(i);
    }
  if (splits == 1) words += QCoreApplication::translate("cashvale::ui::pricechart", "; split on day %1").arg(lastsplit);
  if (splits > 1)
    words += QCoreApplication::translate("cashvale::ui::pricechart", "; %1 splits, the last on day %2")
                 .arg(splits)
                 .arg(lastsplit);
  return words;
}

pricechart::pricechart(QWidget* parent) : linechart(parent) { setObjectName("pricechart"); }

void pricechart::showrow(const pricehistory& history, int row) {
  row_ = row;
  showseries(priceseries(history, row), Qt::cyan);
  setAccessibleName(tr("Price chart"));
  setAccessibleDescription(historydescription(history, row));
}

}  // namespace cashvale::ui
