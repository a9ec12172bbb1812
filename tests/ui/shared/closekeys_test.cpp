// Closing a window by a key: from wherever its keys are, only by the keys it was given, never past a widget
// that takes the key itself.
#include "ui/shared/closekeys.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace cashvale::ui {
namespace {

// Counts the closes, as the close box's would be: a window closed by its key gets the same close event.
class countedwindow : public QWidget {
 public:
  int closes = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++closes;
    QWidget::closeEvent(event);
  }
};

// A box that keeps Escape for itself, as a list does while it edits a row.
class escapekeeper : public QLineEdit {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) return event->accept();
    QLineEdit::keyPressEvent(event);
  }
};

struct parts {
  countedwindow window;
  QLineEdit* box = new QLineEdit(&window);
  QPushButton* button = new QPushButton(QStringLiteral("Close"), &window);
  QPlainTextEdit* note = new QPlainTextEdit(QStringLiteral("read only"), &window);
  escapekeeper* keeper = new escapekeeper;

  parts() {
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* part : std::initializer_list<QWidget*>{box, button, note, keeper}) layout->addWidget(part);
    note->setReadOnly(true);
  }
};

TEST(CloseOnKeys, EscapeClosesTheWindowFromEachOfItsWidgetsAndFromItself) {
  parts p;
  closeonkeys(&p.window);
  for (QWidget* at : std::initializer_list<QWidget*>{p.box, p.button, p.note, &p.window}) {
    SCOPED_TRACE(at->metaObject()->className());
    p.window.show();
    QTest::keyClick(at, Qt::Key_Escape);
    EXPECT_FALSE(p.window.isVisible());
  }
  EXPECT_EQ(p.window.closes, 4);
}

TEST(CloseOnKeys, OnlyTheKeysGivenCloseAndOnlyWithNoModifier) {
  parts p;
  closeonkeys(&p.window, {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter});
  p.window.show();
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool closes;
  } presses[] = {
      {.key = Qt::Key_Space, .modifiers = Qt::NoModifier, .closes = false},
      {.key = Qt::Key_Escape, .modifiers = Qt::ShiftModifier, .closes = false},
      {.key = Qt::Key_Return, .modifiers = Qt::ControlModifier, .closes = false},
      {.key = Qt::Key_Return, .modifiers = Qt::NoModifier, .closes = true},
      {.key = Qt::Key_Enter, .modifiers = Qt::KeypadModifier, .closes = true},
      {.key = Qt::Key_Escape, .modifiers = Qt::NoModifier, .closes = true},
  };
  for (const auto& press : presses) {
    SCOPED_TRACE(QKeySequence(press.key | press.modifiers).toString().toStdString());
    p.window.show();
    QTest::keyClick(&p.window, press.key, press.modifiers);
    EXPECT_EQ(!p.window.isVisible(), press.closes);
  }
}

TEST(CloseOnKeys, AWidgetThatTakesTheKeyKeepsTheWindowOpen) {
  parts p;
  closeonkeys(&p.window);
  p.window.show();
  QTest::keyClick(p.keeper, Qt::Key_Escape);
  EXPECT_TRUE(p.window.isVisible());
  EXPECT_EQ(p.window.closes, 0);
}

}  // namespace
}  // namespace cashvale::ui
