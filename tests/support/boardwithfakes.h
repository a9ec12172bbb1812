// The main window over fakes, where most window tests start.
#pragma once

#include <QAction>
#include <QTest>
#include <memory>

#include "support/loggingmessagesandtunes.h"
#include "support/scriptedrandom.h"
#include "support/windowtesting.h"
#include "ui/mainwindow.h"
#include "ui/shared/clickablepicture.h"

namespace cashvale::testkit {

// Messages and tunes that log what the game says and plays and answer from a script, and draws of 0.9,
// under which every price rises. The window is made on a new game but not shown, so a
// test can set up what it needs before it opens it.
struct boardwithfakes {
  loggingmessagesandtunes out;
  scriptedrandom random{0.9f};
  int ended = 0;  // how often the window said the program ends
  std::unique_ptr<ui::mainwindow> window = std::make_unique<ui::mainwindow>(out, out, random, [this] { ++ended; });

  template <class Widget>
  Widget* child(const char* name) const {
    return namedchild<Widget>(*window, name);
  }
  void trigger(const char* action) const { child<QAction>(action)->trigger(); }
  void clickpicture() const { QTest::mouseClick(child<ui::clickablepicture>("Image1"), Qt::LeftButton); }
};

}  // namespace cashvale::testkit
