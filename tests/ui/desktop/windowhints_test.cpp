// The task-bar hints are X11 requests: on any other platform they are skipped, saying nothing.
#include "ui/desktop/windowhints.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace cashvale::ui;

namespace {

QStringList messages;

void keepmessage(QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; }

// Whether the window is on screen when the hint is asked for.
class SkippedWithoutX : public testing::TestWithParam<bool> {};

TEST_P(SkippedWithoutX, AsksNothingAndSaysNothing) {
  ASSERT_NE(QGuiApplication::platformName(), "xcb");
  messages.clear();
  QWidget window;
  if (GetParam()) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  const QtMessageHandler previous = qInstallMessageHandler(keepmessage);
  const bool asked = leaveoutoftaskbar(&window);
  const bool listed = settaskbarentry(&window, true);
  qInstallMessageHandler(previous);
  EXPECT_FALSE(asked);
  EXPECT_FALSE(listed);
  EXPECT_EQ(messages, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Cases, SkippedWithoutX, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "WhileOnScreen" : "BeforeShown";
                         });

TEST(WindowHints, NoWindow) {
  EXPECT_FALSE(leaveoutoftaskbar(nullptr));
  EXPECT_FALSE(settaskbarentry(nullptr, true));
}

}  // namespace
