// Opens the board, the about window and the credits roll with the faces this machine has,
// and checks that every text shows whole: each within its box, none over another.
// Prints one line per text it finds cut and ends with status 1 if any is.
//   textcheck [--shots FOLDER] [--list]
// --shots saves a picture of each window there; --list prints every text with its face.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTimer>
#include <cstdio>
#include <vector>

#include "devkit/silentmessagesandtunes.h"
#include "market/clockrandom.h"
#include "ui/credits/about.h"
#include "ui/credits/credits.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/gamestyle.h"
#include "ui/mainwindow.h"

namespace {

// Measures the texts of a window's widgets with their own fonts and compares them with the room
// each widget gives. checkwindow() runs the checks for one window; each finding goes through
// report(), which prints it and adds to one count kept across windows. main() turns that count
// into the exit status.
struct checker {
  bool list = false;
  int cut = 0;

  // The family is the face the machine really uses, the size the one the widget asks for.
  void report(const char* window, const QWidget& widget, const QString& text, const QString& problem) {
    ++cut;
    std::printf("%s: \"%s\" (%s %.2f pt): %s\n", window, qPrintable(text),
                qPrintable(QFontInfo(widget.font()).family()), widget.font().pointSizeF(), qPrintable(problem));
  }

  // Called before the measuring, so texts that fit are listed too. Family and size are both those
  // of the face found.
  void listed(const char* window, const QWidget& widget, const QString& text) const {
    if (!list) return;
    const QFontInfo face(widget.font());
    std::printf("%s: \"%s\" in %s %.2f pt, stretch %d\n", window, qPrintable(text), qPrintable(face.family()),
                face.pointSizeF(), widget.font().stretch());
  }

  // Where a label draws its text, in its parent's coordinates: the ink of the text
  // set in its box as the label aligns it.
  static QRect labelink(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    const QRect box = label.contentsRect();
    // First the full line box, advance width by line height, is placed as the label's alignment
    // would place it.
    const QRect set = QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                                          QSize(metrics.horizontalAdvance(label.text()), metrics.height()), box);
    const QRect ink = metrics.tightBoundingRect(label.text());
    // The ink rectangle is measured from the baseline, with its top usually negative, so the
    // ascent is added. A line box at 10 with an ascent of 12 and an ink top of -9 gives 10 + 12 -
    // 9 = 13.
    return QRect(set.left() + ink.left(), set.top() + metrics.ascent() + ink.top(), ink.width(), ink.height())
        .translated(label.pos());
  }

  void checklabel(const char* window, const QLabel& label) {
    const QString text = label.text();
    if (text.isEmpty()) return;
    listed(window, label, text);
    const QFontMetrics metrics(label.font());
    const QRect box = label.contentsRect();
    if (label.wordWrap()) {
      // Wrapping breaks between words, so a single word wider than the box cannot be helped by
      // another line.
      for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > box.width())
          report(window, label, text,
                 QString("the word \"%1\" is %2 px wide in a %3 px box")
                     .arg(word)
                     .arg(metrics.horizontalAdvance(word))
                     .arg(box.width()));
      // The text is wrapped at the box's width, so a height above the box's means lines are lost.
      const int height = metrics.boundingRect(box, Qt::TextWordWrap | label.alignment(), text).height();
      if (height > box.height())
        report(window, label, text, QString("its lines are %1 px high in a %2 px box").arg(height).arg(box.height()));
      // The width of the whole text on one line says nothing about a wrapped label.
      return;
    }
    const int width = metrics.horizontalAdvance(text);
    if (width > box.width())
      report(window, label, text, QString("%1 px wide in a %2 px box").arg(width).arg(box.width()));
  }

  // Two labels side by side may share their boxes, never their ink.
  void checkoverlaps(const char* window, const QWidget& root) {
    // Wrapped labels are left out because labelink() takes the text as one line; hidden and empty
    // ones show no ink.
    std::vector<const QLabel*> labels;
    for (const QLabel* label : root.findChildren<QLabel*>())
      if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty()) labels.push_back(label);
    for (std::size_t a = 0; a < labels.size(); ++a)
      for (std::size_t b = a + 1; b < labels.size(); ++b) {
        // labelink() answers in the parent's coordinates, so only labels with the same parent can
        // be compared.
        if (labels[a]->parentWidget() != labels[b]->parentWidget()) continue;
        const QRect overlap = labelink(*labels[a]) & labelink(*labels[b]);
        // A touch one pixel wide or high is let pass: 1 x 10 is accepted, 2 x 2 is reported.
        if (overlap.width() > 1 && overlap.height() > 1)
          report(window, *labels[a], labels[a]->text(),
                 QString("runs into \"%1\" over %2 x %3 px")
                     .arg(labels[b]->text())
                     .arg(overlap.width())
                     .arg(overlap.height()));
      }
  }

  void checkcolumn(const char* window, const QPlainTextEdit& column) {
    const QFontMetrics metrics(column.font());
    // The document keeps its margin on both sides: with a margin of 4, a 200 px viewport leaves
    // 192 px for text.
    const int margins = 2 * static_cast<int>(column.document()->documentMargin());
    const int width = column.viewport()->width() - margins;
    for (QTextBlock block = column.document()->begin(); block.isValid(); block = block.next()) {
      if (block.text().isEmpty()) continue;
      listed(window, column, block.text());
      // Without wrapping each block is a single line, so its width decides; wrapped columns are
      // judged by their height below.
      if (column.lineWrapMode() == QPlainTextEdit::NoWrap && metrics.horizontalAdvance(block.text()) > width)
        report(window, column, block.text(),
               QString("%1 px wide in a %2 px column").arg(metrics.horizontalAdvance(block.text())).arg(width));
    }
    // Wrapped, the text is whole when it needs no scrolling.
    if (column.lineWrapMode() != QPlainTextEdit::NoWrap && column.verticalScrollBar()->maximum() > 0)
      report(window, column, column.toPlainText().left(24) + "...", "its wrapped lines do not fit its height");
  }

  void checklist(const char* window, const QListWidget& list) {
    const QFontMetrics metrics(list.font());
    for (int row = 0; row < list.count(); ++row) {
      const QString text = list.item(row)->text();
      listed(window, list, text);
      // Rows are drawn 2 pixels from the left edge.
      const int width = metrics.horizontalAdvance(text) + 2;
      // The viewport is the room left inside the frame and beside any visible scroll bar.
      if (width > list.viewport()->width())
        report(window, list, text, QString("%1 px wide in a %2 px list").arg(width).arg(list.viewport()->width()));
    }
  }

  void checkbutton(const char* window, const QPushButton& button) {
    listed(window, button, button.text());
    // The ampersand only marks the shortcut and is not drawn: "E&xit" is measured as "Exit".
    const QString text = QString(button.text()).remove(QLatin1Char('&'));
    const int width = QFontMetrics(button.font()).horizontalAdvance(text);
    // Four pixels of the button's width are kept free, so an 80 px button takes a text of up to 76
    // px.
    if (width > button.width() - 4)
      report(window, button, text, QString("%1 px wide on a %2 px button").arg(width).arg(button.width()));
  }

  void checkvalue(const char* window, const QLineEdit& value) {
    if (value.text().isEmpty()) return;
    listed(window, value, value.text());
    const int width = QFontMetrics(value.font()).horizontalAdvance(value.text());
    if (width > value.width())
      report(window, value, value.text(), QString("%1 px wide in a %2 px box").arg(width).arg(value.width()));
  }

  void checkwindow(const char* window, const QWidget& root) {
    // findChildren() also reaches widgets nested deeper, so a window's inner panels are covered.
    for (const QLabel* label : root.findChildren<QLabel*>()) checklabel(window, *label);
    for (const QPlainTextEdit* column : root.findChildren<QPlainTextEdit*>()) checkcolumn(window, *column);
    for (const QListWidget* list : root.findChildren<QListWidget*>()) checklist(window, *list);
    for (const QPushButton* button : root.findChildren<QPushButton*>()) checkbutton(window, *button);
    for (const QLineEdit* value : root.findChildren<QLineEdit*>()) checkvalue(window, *value);
    checkoverlaps(window, root);
  }
};

void saveshot(const QString& folder, const char* name, QWidget& window) {
  // No folder means no pictures were asked for.
  if (folder.isEmpty()) return;
  const QString file = QDir(folder).filePath(QString::fromLatin1(name) + ".png");
  // A picture that cannot be saved is mentioned but does not change the exit status.
  if (!window.grab().save(file)) std::printf("could not save %s\n", qPrintable(file));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(new cashvale::ui::gamestyle);
  cashvale::ui::installfontsubstitutions();
  checker check;
  QString shots;
  const QStringList arguments = QApplication::arguments();
  for (int k = 1; k < arguments.size(); ++k) {
    if (arguments[k] == "--list") {
      check.list = true;
    } else if (arguments[k] == "--shots" && k + 1 < arguments.size()) {
      shots = arguments[++k];
    } else {
      std::fprintf(stderr, "usage: textcheck [--shots FOLDER] [--list]\n");
      return 2;
    }
  }

  cashvale::testkit::silentmessagesandtunes out;
  cashvale::clockrandom random;
  cashvale::ui::mainwindow board(out, out, random, [] {});
  board.open();
  cashvale::ui::aboutwindow about;
  about.show();
  // The roll's lines are checked in their boxes, shown or not.
  cashvale::ui::creditswindow roll(out);
  roll.show();
  QApplication::processEvents();

  check.checkwindow("board", board);
  check.checkwindow("about", about);
  check.checkwindow("credits", roll);
  saveshot(shots, "board", board);
  saveshot(shots, "about", about);
  std::printf("%d text%s cut\n", check.cut, check.cut == 1 ? "" : "s");
  return check.cut == 0 ? 0 : 1;
}
