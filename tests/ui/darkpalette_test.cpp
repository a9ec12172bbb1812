// Every window of the game under a dark desktop palette: each text it shows must stay readable.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <cmath>
#include <gtest/gtest.h>

#include "support/boardwithfakes.h"
#include "support/windowtesting.h"
#include "ui/board/buywindow.h"
#include "ui/credits/about.h"
#include "ui/credits/credits.h"
#include "ui/files/loadwindow.h"
#include "ui/files/savewindow.h"
#include "ui/history/pricehistorywindow.h"
#include "ui/mainwindow.h"
#include "ui/scores/highscoreswindow.h"
#include "ui/shared/boardwidgets.h"

namespace cashvale::ui {
namespace {

// A dark desktop theme, as qt6ct or a dark Plasma colour scheme gives one.
QPalette darkpalette() {
  // Active and inactive windows draw from different colour groups. Both get the same colours here,
  // so a measurement does not depend on which window happens to have the focus.
  QPalette dark;
  const QColor window(45, 45, 48), base(30, 30, 32), light(235, 235, 235);
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Window, window);
    dark.setColor(group, QPalette::WindowText, light);
    dark.setColor(group, QPalette::Base, base);
    dark.setColor(group, QPalette::AlternateBase, window);
    dark.setColor(group, QPalette::Text, light);
    dark.setColor(group, QPalette::Button, window);
    dark.setColor(group, QPalette::ButtonText, light);
    dark.setColor(group, QPalette::BrightText, Qt::white);
    dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(group, QPalette::HighlightedText, Qt::white);
    dark.setColor(group, QPalette::ToolTipBase, base);
    dark.setColor(group, QPalette::ToolTipText, light);
    dark.setColor(group, QPalette::PlaceholderText, QColor(150, 150, 150));
    dark.setColor(group, QPalette::Light, QColor(80, 80, 84));
    dark.setColor(group, QPalette::Midlight, QColor(62, 62, 66));
    dark.setColor(group, QPalette::Mid, QColor(38, 38, 40));
    dark.setColor(group, QPalette::Dark, QColor(20, 20, 22));
    dark.setColor(group, QPalette::Shadow, Qt::black);
  }
  return dark;
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(const QColor& colour) {
  // Turns a channel of 0 to 255 into linear light. Values up to 10 lie on the straight part of the
  // curve, those above on the power part.
  const auto linear = [](double channel) {
    channel /= 255.0;
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

// Gives the same ratio whichever colour comes first, from 1 for equal colours to 21 for black and
// white (1.05 / 0.05). The added 0.05 also keeps black from dividing by zero.
double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text's background is the commonest colour of its area; its ink the colour
// there that stands out most from that background.
struct measured {
  QColor ink, background;
  double ratio = 1;
};

// Counts each colour of the area, takes the commonest as background, then looks for the colour
// with the highest contrast to it. The area must lie inside the image, and the caller clips it for
// that. Alpha is forced to opaque so that equal colours share one count.
measured measure(const QImage& image, const QRect& area) {
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
  measured found;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) most = it.value(), found.background = QColor(it.key());
  // If the area has a single colour, nothing below beats the ratio of 1 and the ink stays equal to
  // the background. Text drawn in its own background colour thus fails the 4.5 check instead of
  // passing unseen.
  found.ink = found.background;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (const double ratio = contrast(QColor(it.key()), found.background); ratio > found.ratio)
      found.ratio = ratio, found.ink = QColor(it.key());
  return found;
}

// Where a child shows text in its window, in logical pixels; empty when it shows none.
QRect textarea(const QWidget* child) {
  QRect area;
  if (const auto* label = qobject_cast<const QLabel*>(child); label && !label->text().isEmpty())
    area = label->contentsRect();
  else if (const auto* button = qobject_cast<const QAbstractButton*>(child); button && !button->text().isEmpty())
    area = button->rect().adjusted(4, 4, -4, -4);  // inside the button's bevel
  else if (const auto* line = qobject_cast<const QLineEdit*>(child); line && !line->text().isEmpty())
    area = line->rect().adjusted(2, 2, -2, -2);
  else if (const auto* text = qobject_cast<const QPlainTextEdit*>(child); text && !text->toPlainText().isEmpty())
    area = text->viewport()->geometry();
  else if (const auto* view = qobject_cast<const QAbstractItemView*>(child);
           view && view->model() && view->model()->rowCount(view->rootIndex()) > 0)
    area = view->viewport()->geometry();
  else if (qobject_cast<const QMenuBar*>(child))
    area = child->rect();
  // Both rectangles are in the child's own coordinates here. The move to window coordinates comes
  // last, with a final cut at the window's edge.
  area &= child->visibleRegion().boundingRect();  // what a scrolled board still shows of it
  if (area.isEmpty()) return {};
  return QRect(child->mapTo(child->window(), area.topLeft()), area.size()) & child->window()->rect();
}

// Texts whose colours the game fixes on its own backgrounds, though they fall
// short of the 4.5 : 1 asked of body text: they must keep exactly those colours.
struct fixedcolours {
  const char* name;  // an object name or a label's text
  QColor ink, background;
};

// The name is compared with the object name and, for labels, with the text, so a label without a
// useful object name can be listed by its caption.
const fixedcolours fixedtexts[] = {
    {"CASH", Qt::yellow, teal},
    {"STOCK VALUE", Qt::yellow, teal},
    {"Days Left", Qt::yellow, teal},
    {"mon", Qt::green, teal},
    {"svalue", Qt::cyan, teal},
    {"daysleft", Qt::magenta, teal},
    {"CA", Qt::blue, Qt::black},
    {"HVALE", Qt::blue, Qt::black},
    {"historytitle", Qt::yellow, teal},
    {"holding", Qt::green, teal},
    {"The ten best games", Qt::yellow, teal},
};

// Returns the first matching entry, or null when the text has to meet the general contrast limit.
// The pointer leads into the static table and stays valid.
const fixedcolours* fixedfor(const QWidget* child) {
  const auto* label = qobject_cast<const QLabel*>(child);
  for (const fixedcolours& fixed : fixedtexts)
    if (child->objectName() == fixed.name || (label && label->text() == fixed.name)) return &fixed;
  return nullptr;
}

// Each channel may differ by up to 8 on its own: 0 against 8 is near, 0 against 9 is not, even if
// the other two channels are equal.
bool near(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 && std::abs(a.blue() - b.blue()) <= 8;
}

// Checks every text of a shown window; returns how many it measured.
int expectreadable(QWidget* window, const char* what) {
  SCOPED_TRACE(what);
  // Texts as they stand unselected, without a caret.
  for (QLineEdit* line : window->findChildren<QLineEdit*>()) line->deselect();
  if (QWidget* focused = window->focusWidget()) focused->clearFocus();
  const QImage image = window->grab().toImage();
  // Widget areas are in logical pixels but the grabbed image is in device pixels. At a ratio of 2,
  // an area at (10, 20) of 100 by 30 is found at (20, 40) with 200 by 60.
  const qreal ratio = image.devicePixelRatio();
  int checked = 0;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    // Asks whether the child would show when its window does, which leaves out hidden labels and
    // views.
    if (!child->isVisibleTo(window)) continue;
    const QRect area = textarea(child);
    if (area.isEmpty()) continue;
    const QRect pixels(area.topLeft() * ratio, area.size() * ratio);
    const measured found = measure(image, pixels & image.rect());
    // Children without an object name appear in a failure message under their class name.
    const QString name = child->objectName().isEmpty() ? child->metaObject()->className() : child->objectName();
    SCOPED_TRACE(name.toStdString() + " " + found.ink.name().toStdString() + " on " +
                 found.background.name().toStdString());
    // Counted so that callers can demand a minimum. Without it, a window whose texts were all
    // skipped would pass with nothing measured.
    ++checked;
    // A listed text must match its own two colours and is not held to the ratio. Any other text
    // needs 4.5, whatever its colours.
    if (const fixedcolours* fixed = fixedfor(child)) {
      EXPECT_TRUE(near(found.ink, fixed->ink));
      EXPECT_TRUE(near(found.background, fixed->background));
    } else {
      EXPECT_GE(found.ratio, 4.5);
    }
  }
  return checked;
}

class DarkPalette : public testing::Test, protected cashvale::testkit::boardwithfakes {
 protected:
  static void SetUpTestSuite() {
    saved = new QPalette(QApplication::palette());
    QApplication::setPalette(darkpalette());
  }
  static void TearDownTestSuite() {
    QApplication::setPalette(*saved);
    delete saved;
  }

  void SetUp() override {
    previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    QFile saved(QDir(folder.path()).filePath("game.sve"));
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    window->open();
    window->state().cash = 1234;
    window->state().shares[0] = 10;
    window->state().stockvalue = 420;
    window->showstate();
    ASSERT_TRUE(cashvale::testkit::activate(window.get()));
  }
  void TearDown() override {
    window.reset();
    QDir::setCurrent(previous);
  }

  static QPalette* saved;
  QTemporaryDir folder;
  QString previous;
};

QPalette* DarkPalette::saved = nullptr;

TEST_F(DarkPalette, TheBoardKeepsItsColours) { EXPECT_GT(expectreadable(window.get(), "board"), 20); }

TEST_F(DarkPalette, TheBuyDialogIsReadable) {
  cashvale::testkit::clickrow(cashvale::testkit::namedchild<QListWidget>(*window, "List2"), 0);
  buywindow* dialog = window->currentbuywindow();
  ASSERT_NE(dialog, nullptr);
  QTest::keyClicks(cashvale::testkit::namedchild<QLineEdit>(*dialog, "howmany"), "5");
  EXPECT_GE(expectreadable(dialog, "buy dialog"), 9);
}

TEST_F(DarkPalette, TheFileWindowsAreReadable) {
  trigger("save");
  trigger("load");
  for (QWidget* filewindow : std::initializer_list<QWidget*>{cashvale::testkit::visiblewindow<savewindow>(),
                                                             cashvale::testkit::visiblewindow<loadwindow>()}) {
    ASSERT_NE(filewindow, nullptr);
    // Both lists fill in a thread: wait for the folder tree and the saved game.
    for (const char* list : {"Dir1", "File1"}) {
      auto* view = cashvale::testkit::namedchild<QAbstractItemView>(*filewindow, list);
      ASSERT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) > 0; }, 10000)) << list;
    }
    EXPECT_GE(expectreadable(filewindow, filewindow->windowTitle().toLatin1().constData()), 5);
  }
}

TEST_F(DarkPalette, TheAboutWindowIsReadable) {
  trigger("menuabout");
  QWidget* shown = cashvale::testkit::visiblewindow<aboutwindow>();
  ASSERT_NE(shown, nullptr);
  EXPECT_GE(expectreadable(shown, "about"), 8);
}

TEST_F(DarkPalette, TheCreditsRollIsReadableToTheEnd) {
  creditswindow roll(out);
  roll.showMaximized();
  while (roll.roll().ticking) roll.tick();
  // An exact count: the five earlier lines are hidden by now and must not be measured.
  EXPECT_EQ(expectreadable(&roll, "credits"), 2);  // "THE END" and the thank-you line
}

TEST_F(DarkPalette, ThePriceHistoryIsReadableAsChartAndAsTable) {
  QPlainTextEdit* companies = cashvale::testkit::namedchild<QPlainTextEdit>(*window, "stock");
  const QPoint first(20, companies->cursorRect(QTextCursor(companies->document()->firstBlock())).center().y());
  QTest::mouseDClick(companies->viewport(), Qt::LeftButton, {}, first);
  pricehistorywindow* history = window->historywindow();
  ASSERT_NE(history, nullptr);
  EXPECT_GE(expectreadable(history, "chart"), 4);
  history->tabletoggle()->click();
  EXPECT_GE(expectreadable(history, "table"), 5);
}

TEST_F(DarkPalette, TheHighScoresAreReadable) {
  QTemporaryDir scores;
  // Keeps the scores in a folder of this test's own, so that its finished game reaches no other
  // score list.
  window->keepscoresin(QFile::encodeName(scores.path()).toStdString());
  // With one day left, the next click on the picture uses up the game.
  window->state().daysleft = 1;
  clickpicture();  // No: the game ends
  // Proves that the end of the game was reached and its question asked. Otherwise the window
  // opened below could be measured without a finished game behind it.
  ASSERT_FALSE(out.questions.empty());
  trigger("highscores");
  highscoreswindow* shown = window->scoreswindow();
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(shown->isVisible());
  EXPECT_GE(expectreadable(shown, "high scores"), 4);
}

}  // namespace
}  // namespace cashvale::ui
