// A window of the board minimised alone comes back at once; minimised with the board, it comes back with the board.
#include "ui/desktop/minimising.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

namespace cashvale::ui {
namespace {

struct minimisecase {
  const char* name;
  bool boardminimised;
  bool owned;  // the window belongs to the board
  bool staysminimised;
};

class Minimising : public testing::TestWithParam<minimisecase> {};

TEST_P(Minimising, ComesBackUnlessTheBoardWentWithIt) {
  const minimisecase& c = GetParam();
  QWidget board;
  board.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
  QDialog dialog(c.owned ? &board : nullptr);
  refuseminimising(&dialog);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  if (c.boardminimised) board.setWindowState(Qt::WindowMinimized);
  dialog.setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(dialog.isMinimized());
  if (c.staysminimised) {
    QCoreApplication::processEvents();  // what would bring it back runs at the next turn of the event loop
    EXPECT_TRUE(dialog.isMinimized());
  } else {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isMinimized(); }, 2000));
    EXPECT_TRUE(dialog.isVisible());
  }
  // The board back from minimised brings back the windows it owns.
  board.setWindowState(Qt::WindowNoState);
  if (c.owned) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isMinimized(); }, 2000));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Minimising,
                         testing::Values(minimisecase{"Alone", false, true, false},
                                         minimisecase{"WithTheBoard", true, true, true},
                                         minimisecase{"WithoutAnOwner", false, false, true}),
                         [](const testing::TestParamInfo<minimisecase>& info) { return info.param.name; });

}  // namespace
}  // namespace cashvale::ui
