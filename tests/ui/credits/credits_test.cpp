// The credits window with its real labels: placed as the roll says, ended on the thank-you line.
#include "ui/credits/credits.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "support/loggingmessagesandtunes.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/programend.h"

namespace cashvale::ui {
namespace {

using cashvale::testkit::loggingmessagesandtunes;

constexpr int ticksofroll = 5 * 207 + 94;

// Pixels from twips, rounded down, worked out apart from the window's own conversion.
QRect expectedrect(const twipsbox& box) {
  auto down = [](int twips) { return int(std::floor(twips / 15.0)); };
  return QRect(down(box.left), down(box.top), down(box.width), down(box.height));
}

class CreditsWindow : public testing::Test {
 protected:
  void SetUp() override { window.showMaximized(); }

  std::vector<QLabel*> alllabels() const {
    std::vector<QLabel*> labels;
    for (int k = 0; k < 6; ++k) labels.push_back(window.creditline(k));
    labels.push_back(window.thankyouline());
    return labels;
  }

  void tickto(int ticks) {
    for (int n = 0; n < ticks; ++n) window.tick();
  }

  loggingmessagesandtunes out;
  creditswindow window{out};
};

TEST_F(CreditsWindow, IsBlackMaximisedTitledAndTicksEvery16Milliseconds) {
  EXPECT_EQ(window.windowTitle(), "Ca$hvale");
  EXPECT_TRUE(window.isMaximized());
  EXPECT_TRUE(window.autoFillBackground());
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_TRUE(window.ticktimer().isActive());
  EXPECT_EQ(window.ticktimer().interval(), 16);
}

struct caption {
  const char* text;
  QRect place;  // in pixels, at the start
  QFont font;
  QColor colour;
  bool visible;
};

TEST_F(CreditsWindow, LabelsOpenWithTheirCaptionsPlacesAndLooks) {
  const std::vector<caption> expected = {
      {"MAIN PROGRAMER Quorvane", {168, -48, 305, 81}, sansfont(24), Qt::white, true},
      {"CO PROGRAMER Quorvane", {168, -48, 305, 81}, sansfont(24), Qt::white, false},
      {"SOUND GURU Quorvane", {160, -48, 321, 81}, sansfont(24), Qt::white, false},
      {"BETA TESTER Quorvane", {168, -48, 305, 81}, sansfont(24), Qt::white, false},
      {"SPECIAL THANKS TO Quorvane", {136, -48, 369, 81}, sansfont(24), Qt::white, false},
      {"THE END", {88, -72, 497, 121}, timesfont(72), Qt::white, false},
      {"Thanks for playing Ca$hvale", {176, 240, 289, 73}, sansfont(24), Qt::cyan, false},
  };
  const std::vector<QLabel*> labels = alllabels();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const QLabel* label = labels[i];
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(label->text(), expected[i].text);
    EXPECT_EQ(label->geometry(), expected[i].place);
    EXPECT_EQ(label->font(), expected[i].font);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), expected[i].colour);
    EXPECT_EQ(label->isVisible(), expected[i].visible);
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_FALSE(label->autoFillBackground());
  }
}

TEST_F(CreditsWindow, EveryCaptionFitsItsLabelWhenWrapped) {
  for (const QLabel* label : alllabels()) {
    SCOPED_TRACE(label->text().toStdString());
    const QFontMetrics metrics(label->font());
    for (const QString& word : label->text().split(' '))
      EXPECT_LE(metrics.horizontalAdvance(word), label->width()) << word.toStdString();
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
  }
}

TEST_F(CreditsWindow, LabelsFollowTheRollAtEveryTick) {
  for (int n = 1; n <= ticksofroll; ++n) {
    window.tick();
    const creditsroll& roll = window.roll();
    for (int k = 0; k < 6; ++k) {
      ASSERT_EQ(window.creditline(k)->geometry(), expectedrect(roll.lines[k])) << "line " << k << " at tick " << n;
      ASSERT_EQ(window.creditline(k)->isVisible(), roll.lines[k].visible) << "line " << k << " at tick " << n;
    }
    ASSERT_EQ(window.thankyouline()->isVisible(), roll.thankyou.visible) << "tick " << n;
  }
}

TEST_F(CreditsWindow, LinesFallTwoOrThreePixelsAtEveryTick) {
  // 35 twips is 2 1/3 pixels: rounding each tick's own position keeps the pace even.
  int previous = window.creditline(0)->y();
  for (int n = 1; n < 207; ++n) {
    window.tick();
    const int y = window.creditline(0)->y();
    ASSERT_GE(y - previous, 2) << "tick " << n;
    ASSERT_LE(y - previous, 3) << "tick " << n;
    previous = y;
  }
}

TEST_F(CreditsWindow, EndsOnTheEndAndTheThankYouLineWithTheTimerStopped) {
  tickto(ticksofroll);
  EXPECT_TRUE(window.creditline(5)->isVisible());
  EXPECT_EQ(window.creditline(5)->geometry(), QRect(88, 147, 497, 121));
  EXPECT_TRUE(window.thankyouline()->isVisible());
  EXPECT_FALSE(window.ticktimer().isActive());
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(window.creditline(k)->isVisible()) << "line " << k;
}

TEST_F(CreditsWindow, AsksForTheVictoryTuneAtEveryTickAndNotAfterTheEnd) {
  tickto(100);
  EXPECT_EQ(out.victoryplays, 100);
  tickto(ticksofroll - 100 + 20);
  EXPECT_EQ(out.victoryplays, ticksofroll);
}

TEST_F(CreditsWindow, ItsOwnTimerDrivesTheRoll) {
  const int start = window.creditline(0)->y();
  ASSERT_TRUE(QTest::qWaitFor([&] { return out.victoryplays >= 3; }, 10000));
  EXPECT_GT(window.creditline(0)->y(), start);
}

TEST_F(CreditsWindow, ClosingHidesItAndStopsTheRoll) {
  window.close();
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.ticktimer().isActive());
  const int plays = out.victoryplays;
  window.tick();
  EXPECT_EQ(out.victoryplays, plays);
}

TEST(ShowCredits, OpensMaximisedAndIsFreedWhenClosed) {
  loggingmessagesandtunes out;
  QPointer<creditswindow> window = showcredits(out);
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isMaximized());
  EXPECT_EQ(window->parentWidget(), nullptr);
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

TEST(ShowCredits, ClosingTheLastWindowEndsTheProgram) {
  ASSERT_TRUE(QGuiApplication::quitOnLastWindowClosed());
  loggingmessagesandtunes out;
  QPointer<creditswindow> window = showcredits(out);
  QTimer::singleShot(0, window, [&] { window->close(); });
  QTimer safety;  // ends the loop with a failure if closing did not
  safety.setSingleShot(true);
  QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  safety.start(10000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(safety.isActive());
}

// Escape or Enter closes the roll as its close box does, and the program, with no
// other window left, then ends.
TEST(ShowCredits, EscapeOrEnterClosesTheRollAndTheProgramEnds) {
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key);
    int ends = 0;
    programend end([&] { ++ends; });
    loggingmessagesandtunes out;
    QPointer<creditswindow> window = showcredits(out);
    window->tick();
    QTest::keyClick(window, key);
    EXPECT_FALSE(window && window->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends == 1; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000));  // freed, as closing frees it
  }
}

// Other keys leave the roll rolling.
TEST_F(CreditsWindow, OtherKeysLeaveTheRollOpen) {
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_A, Qt::Key_Tab}) QTest::keyClick(&window, key);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.ticktimer().isActive());
}

}  // namespace
}  // namespace cashvale::ui
