// What the player hears at each moment of a game played through the windows, from the
// board's first day to the credits roll.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/boardwithfakes.h"
#include "support/changestate.h"
#include "support/gamepicture.h"
#include "support/windowtesting.h"
#include "ui/board/buywindow.h"
#include "ui/credits/credits.h"
#include "ui/mainwindow.h"

namespace cashvale {
namespace {

using testkit::activate;
using testkit::changestate;
using testkit::clickrow;
using testkit::setfrompicture;
using testkit::visiblewindow;
using tunesheard = std::vector<std::string>;

class TunesHeard : public testing::Test, protected testkit::boardwithfakes {
 protected:
  // Runs one moment of the game and checks the tunes asked for while it happened.
  void moment(const char* what, const tunesheard& expected, const std::function<void()>& happens) {
    SCOPED_TRACE(what);
    out.heard.clear();
    happens();
    EXPECT_EQ(out.heard, expected);
  }
  QWidget* column(const char* name) const { return child<QPlainTextEdit>(name)->viewport(); }
};

const tunesheard silence;
const tunesheard maintune{"main"};

TEST_F(TunesHeard, AGameFromTheBoardToTheCreditsRoll) {
  moment("the board opens on a new game", maintune, [&] { window->open(); });
  moment("a click on the company names", maintune, [&] { QTest::mouseClick(column("stock"), Qt::LeftButton); });
  moment("a click on the next-day picture", silence, [&] { clickpicture(); });
  moment("a click on a holding in the Sell list", maintune, [&] {
    changestate(window->game(), [](gamestate& state) { setfrompicture(state, "ALD held 10"); });
    clickrow(child<QListWidget>("List1"), 0);
    ASSERT_EQ(window->game().state().shares[0], 0);
  });

  ui::buywindow* dialog = nullptr;
  moment("a click in the Buy list opens the buy dialog", maintune, [&] {
    changestate(window->game(), [](gamestate& state) { setfrompicture(state, "cash 1000"); });
    clickrow(child<QListWidget>("List2"), 0);
    dialog = window->currentbuywindow();
    ASSERT_TRUE(dialog && dialog->isVisible());
    ASSERT_TRUE(activate(dialog));
  });
  ASSERT_TRUE(dialog);
  moment("the player turns to the board with the dialog open", maintune, [&] { ASSERT_TRUE(activate(window.get())); });
  moment("buying in the dialog", silence, [&] {
    ASSERT_TRUE(activate(dialog));
    auto* quantity = dialog->findChild<QLineEdit*>("howmany");
    QTest::keyClicks(quantity, "10");
    QTest::keyClick(quantity, Qt::Key_Return);
    ASSERT_EQ(window->game().state().shares[0], 10);
  });

  // The roll ticks on a timer of its own: what matters is that only the victory tune is heard under it.
  out.heard.clear();
  changestate(window->game(),
              [](gamestate& state) { setfrompicture(state, "cash 50000   days 1   objective 3   loan blank"); });
  clickpicture();
  auto* roll = visiblewindow<ui::creditswindow>();
  ASSERT_TRUE(roll) << "the third objective was met";
  ASSERT_TRUE(QTest::qWaitFor([&] { return out.heard.size() >= 3; }, 10000)) << "the roll does not move";
  roll->close();
  EXPECT_EQ(std::count(out.heard.begin(), out.heard.end(), "victory"), std::ssize(out.heard))
      << "the last day and the credits roll";
}

}  // namespace
}  // namespace cashvale
