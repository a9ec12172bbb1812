// The real message boxes and the end of the program once no window is visible.
#include "ui/shared/messageboxes.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "devkit/silentmessagesandtunes.h"
#include "support/windowtesting.h"
#include "ui/credits/credits.h"
#include "ui/desktop/gamestyle.h"
#include "ui/windowmessages.h"

using namespace cashvale::ui;

// Readable values in failure messages.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
void PrintTo(const QStringList& list, std::ostream* os) { *os << '{' << list.join(", ").toStdString() << '}'; }

namespace {

// Looks at the message box once it is up, then presses one of its buttons.
void whenboxopens(std::function<void(QMessageBox*)> inspect, QMessageBox::StandardButton press) {
  QTimer::singleShot(0, [inspect, press] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) qFatal("no message box is open");
    inspect(box);
    box->button(press)->click();
  });
}

QStringList buttonorder(QMessageBox* box) {
  auto* buttons = box->findChild<QDialogButtonBox*>();
  QList<QPushButton*> pushed = buttons->findChildren<QPushButton*>();
  std::sort(pushed.begin(), pushed.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
  QStringList texts;
  for (QPushButton* button : pushed) texts << button->text().remove('&');
  return texts;
}

// How a question box looks while it is up: its buttons from left to right, and
// whether Yes is the default. The box is answered with `press`.
struct questionlook {
  QStringList buttons;
  bool yesisdefault = false;
  bool answer = false;
};

questionlook askandlook(const char* question, QMessageBox::StandardButton press) {
  questionlook look;
  whenboxopens(
      [&look](QMessageBox* box) {
        look.buttons = buttonorder(box);
        look.yesisdefault = box->defaultButton() == box->button(QMessageBox::Yes);
      },
      press);
  look.answer = askyesnobox(nullptr, question);
  return look;
}

}  // namespace

TEST(MessageBoxes, NoteHasTheGamesTitleNoIconAndLineBreaks) {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::Warning;
  QStringList buttons;
  whenboxopens(
      [&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = buttonorder(box);
      },
      QMessageBox::Ok);
  shownotebox(nullptr, "Congratulations you have met objective #1\r\nYou now must make $10,000 & more");
  EXPECT_EQ(title, QString("ca$hvale"));
  EXPECT_EQ(icon, QMessageBox::NoIcon);
  EXPECT_EQ(text, QString("Congratulations you have met objective #1\nYou now must make $10,000 & more"));
  EXPECT_EQ(buttons, QStringList({"OK"}));
}

// A note quotes file names as the file windows encode them, and the system's
// reasons as it words them; a name that is not valid text still shows.
TEST(MessageBoxes, QuotedNamesShowAsTheFileWindowsShowThem) {
  struct quoted {
    std::string bytes;
    QString shown;
  };
  const std::vector<quoted> cases = {
      {"Cannot load \"/home/p/game1.sve\": there is no such file.",
       "Cannot load \"/home/p/game1.sve\": there is no such file."},
      {"Cannot save \"/home/p/Spielst\xc3\xa4nde/\xc3\xa9t\xc3\xa9.sve\": Keine Berechtigung.\r\nAgain",
       QString::fromUtf16(u"Cannot save \"/home/p/Spielst\u00e4nde/\u00e9t\u00e9.sve\": Keine Berechtigung.\nAgain")},
      {"Cannot load \"\xff.sve\".", QString::fromUtf16(u"Cannot load \"\ufffd.sve\".")},
  };
  for (const quoted& each : cases) {
    EXPECT_EQ(displaytext(each.bytes), each.shown);
    EXPECT_EQ(displaytext(each.bytes), QFile::decodeName(QByteArray::fromStdString(each.bytes)).replace("\r\n", "\n"));
  }
}

TEST(MessageBoxes, QuestionPutsYesFirstAndMakesItTheDefault) {
  const questionlook look = askandlook("Are you sure you want to quit?", QMessageBox::Yes);
  EXPECT_TRUE(look.answer);
  EXPECT_EQ(look.buttons, QStringList({"Yes", "No"}));
  EXPECT_TRUE(look.yesisdefault);
}

TEST(MessageBoxes, QuestionKeepsYesFirstOnADesktopThatPutsNoFirst) {
  // A desktop such as GNOME orders its dialog buttons No, Yes.
  class noyesdesktop : public QProxyStyle {
   public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
      if (hint == SH_DialogButtonLayout) return QDialogButtonBox::GnomeLayout;
      return QProxyStyle::styleHint(hint, option, widget, returned);
    }
  };
  auto* style = new gamestyle;
  style->setBaseStyle(new noyesdesktop);
  QApplication::setStyle(style);
  const questionlook look = askandlook("Do you wish to play again?", QMessageBox::No);
  QApplication::setStyle(QStringLiteral("Fusion"));
  EXPECT_FALSE(look.answer);
  EXPECT_EQ(look.buttons, QStringList({"Yes", "No"}));
  EXPECT_TRUE(look.yesisdefault);
}

TEST(MessageBoxes, QuestionAnswersNo) {
  whenboxopens([](QMessageBox*) {}, QMessageBox::No);
  EXPECT_FALSE(askyesnobox(nullptr, "Do you wish to play again?"));
}

TEST(MessageBoxes, LeadingBlanksAreKept) {
  QString text;
  whenboxopens([&](QMessageBox* box) { text = box->text(); }, QMessageBox::Ok);
  shownotebox(nullptr, "   Welcome");
  EXPECT_EQ(text, QString("   Welcome"));
}

namespace {

// The victory note is answered while the roll is up: it stands over the roll, not the board, so that no window
// manager raises the board in front of the roll with it. Without the roll, a note stands over the active window.
TEST(WindowMessages, ANoteWhileTheCreditsRollStandsOverTheRoll) {
  QWidget board;
  board.show();
  ASSERT_TRUE(cashvale::testkit::activate(&board));
  windowmessages out;
  out.setmainwindow(&board);
  QWidget* parent = nullptr;
  const auto keepparent = [&parent](QMessageBox* box) { parent = box->parentWidget(); };

  whenboxopens(keepparent, QMessageBox::Ok);
  out.shownote({cashvale::messageid::lastday, {}});
  EXPECT_EQ(parent, &board);

  cashvale::testkit::silentmessagesandtunes music;  // the roll asks for its tune
  creditswindow roll(music);
  roll.show();
  whenboxopens(keepparent, QMessageBox::Ok);
  out.shownote({cashvale::messageid::victory, {}});
  EXPECT_EQ(parent, &roll);
}

}  // namespace

// Keys that reach an open question: a key still held from the board repeats
// without a fresh press, and must not answer it.
struct keyevent {
  QEvent::Type type;
  int key;
  bool repeated;
  quint64 time;  // in milliseconds, as the window system stamps it
};

struct keyrun {
  const char* name;
  std::vector<keyevent> keys;
  bool answered;  // the box closed on these keys
  bool answer;    // what it said then
};

class HeldKeys : public testing::TestWithParam<keyrun> {};

TEST_P(HeldKeys, AnswerOnlyAFreshPress) {
  const keyrun& run = GetParam();
  bool openafter = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) qFatal("no message box is open");
    for (const keyevent& k : run.keys) {
      QWidget* target = box->focusWidget() ? box->focusWidget() : box;
      const QString text = k.key == Qt::Key_Return ? "\r" : k.key == Qt::Key_Escape ? "\x1b" : "";
      QKeyEvent event(k.type, k.key, Qt::NoModifier, text, k.repeated);
      event.setTimestamp(k.time);
      QApplication::sendEvent(target, &event);
      if (!box->isVisible()) break;
    }
    openafter = box->isVisible();
    if (openafter) box->button(QMessageBox::No)->click();
  });
  const bool answer = askyesnobox(nullptr, "Do you wish to play again?");
  EXPECT_EQ(!openafter, run.answered);
  if (run.answered) {
    EXPECT_EQ(answer, run.answer);
  }
}

constexpr int enter = Qt::Key_Return;
constexpr int escape = Qt::Key_Escape;
constexpr auto press = QEvent::KeyPress;
constexpr auto release = QEvent::KeyRelease;

// The X server repeats a held key as a release and a press stamped alike.
std::vector<keyevent> held(int key, quint64 from, int repeats) {
  std::vector<keyevent> events;
  for (int i = 0; i < repeats; ++i) {
    const quint64 at = from + quint64(i) * 33;
    events.push_back({release, key, true, at});
    events.push_back({press, key, true, at});
  }
  return events;
}

std::vector<keyevent> then(std::vector<keyevent> first, const std::vector<keyevent>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, HeldKeys,
    testing::Values(
        keyrun{"HeldEnter", held(enter, 100, 5), false, false},
        keyrun{"HeldEscape", held(escape, 100, 3), false, false},
        // A repeat the toolkit took for a real release and press: the two are stamped alike.
        keyrun{"HeldEnterSeenAsAReleaseAndAPress",
               then(held(enter, 100, 2), {{release, enter, false, 200}, {press, enter, false, 200}}), false, false},
        keyrun{"HeldEnterLetGo", then(held(enter, 100, 2), {{release, enter, false, 400}}), false, false},
        keyrun{"FreshEnter", {{press, enter, false, 100}}, true, true},
        keyrun{"FreshEscape", {{press, escape, false, 100}}, true, false},
        keyrun{"HeldEnterLetGoThenPressedAgain",
               then(held(enter, 100, 3), {{release, enter, false, 400}, {press, enter, false, 520}}), true, true},
        keyrun{"HeldEnterThenFreshEscape", then(held(enter, 100, 2), {{press, escape, false, 300}}), true, false}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// Lines that a translation centres with blanks are centred by the box; others keep their blanks.
struct centringcase {
  const char* name;
  const char* text;
  bool richtext;
  const char* centred;  // the lines the rich text centres, joined by "|"
};

class CentredByLayout : public testing::TestWithParam<centringcase> {};

TEST_P(CentredByLayout, CentresTheLinesLedByBlanks) {
  const centringcase& c = GetParam();
  const std::optional<QString> html = centredbylayout(QString::fromUtf8(c.text));
  ASSERT_EQ(html.has_value(), c.richtext);
  if (!html) return;
  QTextDocument document;
  document.setHtml(*html);
  QStringList centred, all;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    all << block.text();
    if (block.blockFormat().alignment() & Qt::AlignHCenter) centred << block.text();
  }
  EXPECT_EQ(centred.join('|'), QString::fromUtf8(c.centred));
  // Every line is there, in its order, and the text reads as the translation does.
  EXPECT_EQ(all.size(), QString::fromUtf8(c.text).count('\n') + 1);
  EXPECT_EQ(document.toPlainText().simplified(), QString::fromUtf8(c.text).simplified());
}

INSTANTIATE_TEST_SUITE_P(Cases, CentredByLayout,
                         testing::Values(centringcase{"Welcome",
                                                      "                                Bienvenue dans Ca$hvale\n"
                                                      "                                                 Version 1.1\n"
                                                      "\n"
                                                      "Vous êtes un investisseur <ca$hvale> & fier.",
                                                      true, "Bienvenue dans Ca$hvale|Version 1.1"},
                                         centringcase{"NoLineLedByBlanks", "Vous avez déjà un emprunt.\nRemboursez-le.",
                                                      false, ""},
                                         centringcase{"AFewBlanksAreNotCentring", "   un peu\nde retrait", false, ""},
                                         centringcase{"BlanksAlone", "Ligne\n                    \nFin", false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
