// The accessible text of a status value: one run of one line, with nothing selected and the caret at the end.
#include "ui/shared/statusvaluereading.h"

#include <QAccessibleWidget>
#include <algorithm>

#include "ui/shared/statusvalue.h"

namespace cashvale::ui {
namespace {

// A read-only text whose one line is its whole text.
class statusvaluereading : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit statusvaluereading(QLineEdit* value) : QAccessibleWidget(value, QAccessible::EditableText) {}

  QLineEdit* value() const { return static_cast<QLineEdit*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State shown = QAccessibleWidget::state();
    shown.readOnly = true;
    shown.editable = false;
    return shown;
  }

  QString text(QAccessible::Text which) const override {
    if (which == QAccessible::Value) return value()->text();
    return QAccessibleWidget::text(which);
  }

  // A read-only value: nothing is selected, and the caret stays at the end.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return characterCount(); }
  void setCursorPosition(int) override {}

  QString text(int start, int end) const override { return value()->text().mid(start, end - start); }
  int characterCount() const override { return int(value()->text().size()); }

  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
    const int count = characterCount();
    if (boundary == QAccessible::CharBoundary) {
      *start = std::clamp(offset, 0, count);
      *end = std::min(*start + 1, count);
    } else {  // one line, one paragraph, and too short for sentences: words read as the whole value
      *start = 0;
      *end = count;
    }
    return text(*start, *end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
    if (boundary == QAccessible::CharBoundary && offset > 0) return textAtOffset(offset - 1, boundary, start, end);
    *start = *end = 0;
    return QString();
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
    if (boundary == QAccessible::CharBoundary && offset + 1 < characterCount())
      return textAtOffset(offset + 1, boundary, start, end);
    *start = *end = characterCount();
    return QString();
  }

  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return 0; }
  void scrollToSubstring(int, int) override {}

  // One run over the whole value, in the value's font.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    const QFont font = value()->font();
    return QString("font-family:\"%1\";font-size:%2pt;").arg(font.family()).arg(font.pointSizeF());
  }
};

QAccessibleInterface* readstatusvalue(const QString&, QObject* object) {
  if (auto* value = qobject_cast<statusvalue*>(object)) return new statusvaluereading(value);
  return nullptr;
}

}  // namespace

void readstatusvalues() {
  static const bool readable = (QAccessible::installFactory(readstatusvalue), true);
  (void)readable;
}

}  // namespace cashvale::ui
