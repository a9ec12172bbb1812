// The worth history as a series for the line chart, and in words.
#include "ui/history/worthchart.h"

#include <QCoreApplication>
#include <QStringList>

#include "market/numbers.h"

namespace cashvale::ui {
namespace {

QString plain(double value) { return QString::fromStdString(plainform(value)); }

QString daysword(std::size_t days) {
  return days == 1 ? QCoreApplication::translate("cashvale::ui::pricechart", "day")
                   : QCoreApplication::translate("cashvale::ui::pricechart", "days");
}

}  // namespace

QString objectiveflag(int level) { return QStringLiteral("#%1").arg(level); }

QString worthdescription(const worthhistory& history) {
  const std::size_t days = history.size();
  if (days == 0) return worthchart::tr("Your worth, no days");
  QStringList worth;
  const std::size_t listed = days <= 6 ? days : 3;
  for (std::size_t i = 0; i < listed; ++i) worth << plain(history.at(i));
  if (listed < days) worth << QStringLiteral("\u2026");
  //: %1 is the number of days, %2 "day" or "days", %3 the first day's number, %4 the worth listed, %5 the latest.
  QString words = worthchart::tr("Your worth, %1 %2 from day %3: %4; now %5")
                      .arg(days)
                      .arg(daysword(days))
                      .arg(history.daynumber(0))
                      .arg(worth.join(", "))
                      .arg(plain(history.at(days - 1)));
  for (const reachedobjective& reached : history.reached())
    words += worthchart::tr("; objective %1 reached on day %2").arg(reached.level).arg(reached.day);
  return words;
}

worthchart::worthchart(QWidget* parent) : linechart(parent) { setObjectName("worthchart"); }

void worthchart::showhistory(const worthhistory& history) {
  chartseries series;
  series.size = history.size();
  series.value = [&history](std::size_t day) { return history.at(day); };
  series.daynumber = [&history](std::size_t day) { return history.daynumber(day); };
  series.valuename = tr("Worth");
  for (const reachedobjective& reached : history.reached())
    series.marks.push_back({std::size_t(reached.day - history.daynumber(0)), objectiveflag(reached.level)});
  showseries(std::move(series), Qt::magenta);
  setAccessibleName(tr("Worth chart"));
  setAccessibleDescription(worthdescription(history));
}

}  // namespace cashvale::ui
