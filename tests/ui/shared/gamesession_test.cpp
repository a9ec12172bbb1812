// The game session tells every change the rules make, and before each box they open.
#include "ui/shared/gamesession.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "support/loggingmessagesandtunes.h"
#include "support/scriptedrandom.h"
#include "ui/shared/boardwidgets.h"

namespace cashvale::ui {
namespace {

using cashvale::testkit::loggingmessagesandtunes;
using cashvale::testkit::scriptedrandom;

// Notes and questions that keep how many changes had been told when they opened.
class countingboxes : public loggingmessagesandtunes {
 public:
  const QSignalSpy* told = nullptr;
  std::vector<qsizetype> toldbeforebox;
  void shownote(const message& note) override {
    toldbeforebox.push_back(told->count());
    loggingmessagesandtunes::shownote(note);
  }
  bool askyesno(const message& question) override {
    toldbeforebox.push_back(told->count());
    return loggingmessagesandtunes::askyesno(question);
  }
};

class GameSession : public testing::Test {
 protected:
  countingboxes out;
  scriptedrandom random;
  gamesession game{out, out, random};
  QSignalSpy told{&game, &gamesession::changed};
  void SetUp() override { out.told = &told; }
};

TEST_F(GameSession, NewGameTellsBeforeTheWelcomeNoteAndOnceDone) {
  game.newgame();
  EXPECT_EQ(out.toldbeforebox, std::vector<qsizetype>{1});
  EXPECT_EQ(told.count(), 2);
  EXPECT_EQ(game.state().daysleft, 100);
}

TEST_F(GameSession, EachActionTellsItsChangeOnce) {
  game.newgame();
  game.state().cash = 0;
  game.state().shares[0] = 2;
  struct action {
    const char* name;
    std::function<void()> run;
  };
  for (const action& a : {action{"sale", [&] { game.sellall(1); }}, action{"advance", [&] { game.nextday(); }}}) {
    const qsizetype before = told.count();
    a.run();
    EXPECT_EQ(told.count(), before + 1) << a.name;
  }
  EXPECT_EQ(game.state().cash, 84);
  EXPECT_EQ(game.state().daysleft, 99);
}

TEST_F(GameSession, ALoanTellsBeforeItsNoteAndOnceTheCashIsIn) {
  game.newgame();
  out.toldbeforebox.clear();
  const qsizetype before = told.count();
  game.getloan();
  ASSERT_EQ(out.toldbeforebox, std::vector<qsizetype>{before + 1});
  EXPECT_EQ(game.state().cash, 1000);
  EXPECT_EQ(told.count(), before + 2);
}

TEST_F(GameSession, ARefusedLoadTellsOnlyBeforeItsNote) {
  game.newgame();
  const gamestate kept = game.state();
  const qsizetype before = told.count();
  EXPECT_FALSE(game.readgame("no such file.sve"));
  EXPECT_EQ(told.count(), before + 1);
  EXPECT_EQ(out.notes.size(), 2u);
  EXPECT_EQ(game.state().cash, kept.cash);
}

// What a column shows after showcolumn, against what setPlainText shows.
struct columncase {
  const char* name;
  std::string before;
  std::string after;
};

class ShowColumn : public testing::TestWithParam<columncase> {};

TEST_P(ShowColumn, ShowsWhatTheWholeTextWouldWithTheCaretAtTheStart) {
  QPlainTextEdit shown, expected;
  shown.setUndoRedoEnabled(false);
  showcolumn(&shown, GetParam().before);
  shown.moveCursor(QTextCursor::End);
  showcolumn(&shown, GetParam().after);
  expected.setPlainText(QString::fromLatin1(GetParam().after));
  EXPECT_EQ(shown.toPlainText().toStdString(), expected.toPlainText().toStdString());
  EXPECT_EQ(shown.blockCount(), expected.blockCount());
  EXPECT_EQ(shown.textCursor().position(), 0);
  EXPECT_FALSE(shown.textCursor().hasSelection());
}

INSTANTIATE_TEST_SUITE_P(Texts, ShowColumn,
                         testing::Values(columncase{"FromEmpty", "", " 42\r\n 79\r\n"},
                                         columncase{"SomeLinesChange", " 42\r\n 79\r\n 82\r\n",
                                                    " 42\r\n-3\r\n 1082\r\n"},
                                         columncase{"NothingChanges", " 42\r\n 79\r\n", " 42\r\n 79\r\n"},
                                         columncase{"LineToEmpty", " 42\r\n 79\r\n", "\r\n 79\r\n"},
                                         columncase{"MoreLines", " 42\r\n", " 42\r\n 79\r\n 82\r\n"},
                                         columncase{"FewerLines", " 42\r\n 79\r\n 82\r\n", " 1\r\n"},
                                         columncase{"NoFinalBreak", " 42\r\n 79\r\n", " 42\r\n 7"},
                                         columncase{"LoneCarriageReturn", " 42\r\n 79\r\n", " 4\r2\r\n 79\r\n"},
                                         columncase{"LineFeedsOnly", " 42\r\n 79\r\n", " 43\n 78\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cashvale::ui
