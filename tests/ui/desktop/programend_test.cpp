// The program ends once no window of it shows any more, and not before.
#include "ui/desktop/programend.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using cashvale::ui::programend;

namespace {

// Runs the events and zero-time calls already queued: the check a closing window asks for.
void runpending() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

TEST(ProgramEnd, ProgramEndsOnlyWhenNoWindowIsVisible) {
  int ends = 0;
  programend end([&] { ++ends; });
  QWidget main, side;
  main.show();
  side.show();
  main.close();
  runpending();
  EXPECT_EQ(ends, 0);  // the side window still shows
  QWidget hiddenafteruse;
  hiddenafteruse.show();
  hiddenafteruse.hide();
  side.close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return ends == 1; }));
}

TEST(ProgramEnd, ClosingAndReopeningAWindowDoesNotEndTheProgram) {
  int ends = 0;
  programend end([&] { ++ends; });
  QWidget main;
  main.show();
  main.close();
  main.show();
  runpending();
  EXPECT_EQ(ends, 0);
  main.close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return ends == 1; }));
}

}  // namespace
