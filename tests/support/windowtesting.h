// Helpers for driving the real windows in tests.
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QWidget>

namespace cashvale::testkit {

// The child of that object name. Without it nothing after could run, so the test program stops.
template <class Child>
Child* namedchild(const QObject& parent, const char* name) {
  auto* found = parent.findChild<Child*>(name);
  if (!found) qFatal("no child %s", name);
  return found;
}

// Clicks the row at a list position, as the player would.
inline void clickrow(QListWidget* list, int position) {
  const QRect place = list->visualItemRect(list->item(position));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

// The n-th line (1 for the first) of a text column as the window shows it.
inline QString lineof(const QPlainTextEdit* column, int line) {
  return column->document()->findBlockByNumber(line - 1).text();
}

// The visible top-level window of a class, if there is one.
template <class Window>
Window* visiblewindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) return window;
  return nullptr;
}

// Asks for the window to become the active one, as the program does, and waits until the
// application has it as its active window. Waiting for the window to count as active is not
// enough: a tool window counts as active while the window it stands beside is.
[[nodiscard]] inline bool activate(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000);
}

}  // namespace cashvale::testkit
