// Every translated text fits its box, measured with the faces the game ships with,
// in every window and at every pixel ratio the tests run at.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "savegame/scorefile.h"
#include "savegame/statisticsfile.h"
#include "savegame/writegame.h"
#include "support/changestate.h"
#include "support/heldsound.h"
#include "support/loggingmessagesandtunes.h"
#include "support/scriptedrandom.h"
#include "support/windowtesting.h"
#include "ui/board/boardlayout.h"
#include "ui/board/buywindow.h"
#include "ui/credits/about.h"
#include "ui/credits/credits.h"
#include "ui/desktop/fonts.h"
#include "ui/files/loadwindow.h"
#include "ui/files/savewindow.h"
#include "ui/history/pricehistorywindow.h"
#include "ui/history/worthwindow.h"
#include "ui/howto/howtowindow.h"
#include "ui/mainwindow.h"
#include "ui/scores/highscoreswindow.h"
#include "ui/shared/gamesession.h"
#include "ui/shared/translations.h"

using namespace cashvale;
using namespace cashvale::ui;

void PrintTo(const QStringList& list, std::ostream* os) { *os << '{' << list.join(" | ").toStdString() << '}'; }

namespace {

// The texts of a window that do not fit their boxes, each with why.
QStringList overflowing(QWidget& window) {
  QStringList wrong;
  QCoreApplication::processEvents();  // text boxes lay their text out on the next round of events
  // A widget that a layout places but keeps hidden has no box of its own yet.
  const auto laidoutandhidden = [&window](const QWidget* widget) {
    return !widget->isVisibleTo(&window) && widget->parentWidget()->layout();
  };
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    const QString text = label->text();
    if (text.isEmpty() || laidoutandhidden(label)) continue;
    // The game narrows, then shrinks, a face that does not fit: with the faces it
    // ships, no translation may need that.
    const int stretch = label->font().stretch();
    if (stretch != QFont::AnyStretch && stretch != QFont::Unstretched)
      wrong << QString("narrowed to %1%: %2").arg(stretch).arg(text);
    const QFontMetrics metrics(label->font());
    const QRect box = label->contentsRect();
    if (label->wordWrap()) {
      for (const QString& word : text.split(QRegularExpression("[ \n]"), Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > box.width())
          wrong << QString("word %1: %2 > %3").arg(word).arg(metrics.horizontalAdvance(word)).arg(box.width());
      if (label->heightForWidth(box.width()) > box.height())
        wrong << QString("lines of %1: %2 > %3").arg(text).arg(label->heightForWidth(box.width())).arg(box.height());
      continue;
    }
    const QRect ink = metrics.tightBoundingRect(text);
    // One pixel over, as the board's own labels allow: the last glyph's bearing, not ink.
    const int width = metrics.horizontalAdvance(text);
    if (width > box.width() + 1) wrong << QString("width of %1: %2 > %3").arg(text).arg(width).arg(box.width());
    if (ink.height() > box.height()) wrong << "height of " + text;
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    const QString text = QString(button->text()).remove('&');
    if (text.isEmpty() || laidoutandhidden(button)) continue;
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    const int width = QFontMetrics(button->font()).horizontalAdvance(text) + margin;
    if (width > button->contentsRect().width())
      wrong << QString("button %1: %2 > %3").arg(text).arg(width).arg(button->contentsRect().width());
  }
  for (const QPlainTextEdit* note : window.findChildren<QPlainTextEdit*>())
    if (note->isReadOnly() && note->objectName().isEmpty() && note->verticalScrollBar()->maximum() > 0)
      wrong << "note " + note->toPlainText().left(40);
  return wrong;
}

class TextFit : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    const QString asked(GetParam());
    ASSERT_EQ(language.language(), asked == "en" ? QString() : asked);
  }
  void expectfits(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(overflowing(window), QStringList()) << window.objectName().toStdString();
  }

  translations language{{GetParam()}};
  cashvale::testkit::loggingmessagesandtunes out;
  cashvale::testkit::scriptedrandom random{0.9f};
  gamesession game{out, out, random};
  const gamestate& state = game.state();
};

TEST_P(TextFit, TheFacesMeasuredAreTheOnesShipped) {
  EXPECT_EQ(QFontInfo(sansfont(8.25)).family(), QString("Liberation Sans"));
  EXPECT_EQ(QFontInfo(timesfont(12)).family(), QString("Liberation Serif"));
  EXPECT_EQ(QFontInfo(seriffont(18)).family(), QString("Liberation Serif"));
  EXPECT_TRUE(QFontInfo(scriptfont(24, true)).family().startsWith("Z003"));
}

TEST_P(TextFit, MainWindowAndBuyDialog) {
  cashvale::testkit::heldsound sound;
  mainwindow window(out, out, sound, random, [] {});
  window.open();
  expectfits(window);
  // The menu bar stays one row over the board's width.
  const int width = boardplaces.normalplace.width.pixels();
  EXPECT_EQ(window.menuBar()->heightForWidth(width), window.menuBar()->heightForWidth(10 * width));
  cashvale::testkit::clickrow(cashvale::testkit::namedchild<QListWidget>(window, "List2"), 0);
  ASSERT_TRUE(window.currentbuywindow());
  expectfits(*window.currentbuywindow());
}

TEST_P(TextFit, SaveAndLoadWindows) {
  savewindow save(state, out);
  expectfits(save);
  loadwindow load(game);
  expectfits(load);
}

TEST_P(TextFit, AboutWindowAndCreditsRoll) {
  aboutwindow window;
  expectfits(window);
  creditswindow roll(out);
  roll.showMaximized();
  expectfits(roll);
}

TEST_P(TextFit, HighScoresWindow) {
  QTemporaryDir folder;
  highscoreswindow window(folder.path().toStdString());
  window.refresh();
  expectfits(window);
  // A file that cannot be read: the window says so under the table.
  QFile damaged(QDir(folder.path()).filePath(scorefilename));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("not a table\n");
  damaged.close();
  QFile damagedstatistics(QDir(folder.path()).filePath(cashvale::statisticsfilename));
  ASSERT_TRUE(damagedstatistics.open(QIODevice::WriteOnly));
  damagedstatistics.write("not statistics\n");
  damagedstatistics.close();
  window.refresh();
  ASSERT_TRUE(window.damagenote()->isVisibleTo(&window));
  ASSERT_TRUE(window.statisticsdamagenote()->isVisibleTo(&window));
  expectfits(window);
  // Each of the window's buttons has a key of its own in every language.
  QList<QChar> keys;
  for (const QPushButton* button : window.findChildren<QPushButton*>()) {
    const QString text = button->text();
    const qsizetype mark = text.indexOf('&');
    if (mark < 0 || mark + 1 >= text.size()) continue;
    const QChar key = text[mark + 1].toLower();
    EXPECT_FALSE(keys.contains(key)) << text.toStdString();
    keys << key;
  }
  EXPECT_EQ(keys.size(), 2) << "Clear High Scores and Clear Statistics each have a key";
}

TEST_P(TextFit, PriceHistoryWindow) {
  game.newgame();
  cashvale::testkit::changestate(game, [](gamestate& changed) { changed.shares[0] = 12345; });
  pricehistorywindow window(game);
  window.showrow(1);
  expectfits(window);
}

TEST_P(TextFit, WorthWindow) {
  // A loaded game that has just ended, so that both notes are shown under the title.
  gamesession game(out, out, random);
  game.newgame();
  cashvale::testkit::changestate(game, [](gamestate& state) { state.daysleft = 1; });
  QTemporaryDir folder;
  const std::filesystem::path saved = QDir(folder.path()).filePath("last.sve").toStdString();
  ASSERT_TRUE(writegame(game.state(), saved, out));
  ASSERT_TRUE(game.readgame(saved));
  game.nextday();
  ASSERT_TRUE(game.worth().shown().loaded() && game.worth().shown().ended());
  worthwindow window(game);
  window.showworth();
  ASSERT_TRUE(window.note()->isVisibleTo(&window));
  expectfits(window);
  window.tabletoggle()->click();
  expectfits(window);
}

TEST_P(TextFit, HowToPlayWindow) {
  howtowindow window;
  expectfits(window);
}

// English too: the boxes were made for it.
INSTANTIATE_TEST_SUITE_P(Languages, TextFit, testing::Values("en", "de", "fr", "es"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
