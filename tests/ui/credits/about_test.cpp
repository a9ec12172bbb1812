// The about window: its place and looks, text that fits, and Close that only hides it.
#include "ui/credits/about.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/desktop/fonts.h"

namespace cashvale::ui {
namespace {

QLabel* labelwith(const QWidget& window, const QString& text) {
  for (QLabel* label : window.findChildren<QLabel*>())
    if (label->text() == text) return label;
  return nullptr;
}

class AboutWindow : public testing::Test {
 protected:
  void SetUp() override { window.show(); }
  aboutwindow window;
};

TEST_F(AboutWindow, IsAFixedBlackWindowAtItsPlaceAndNotModal) {
  EXPECT_EQ(window.windowTitle(), "About  Ca$hvale");
  EXPECT_EQ(window.size(), QSize(391, 395));
  // Never taller than its fixed layout (at most a scroll bar wider), which stands on a page that
  // scrolls on a smaller screen.
  EXPECT_EQ(window.maximumSize().height(), 395);
  const auto* page = window.findChild<QWidget*>("aboutpage");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->size(), QSize(391, 395));
  EXPECT_EQ(page->minimumSize(), page->maximumSize());
  EXPECT_EQ(window.pos(), QPoint(122, 36));
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_FALSE(window.isModal());
  EXPECT_EQ(window.windowModality(), Qt::NonModal);
}

struct element {
  const char* text;
  QRect place;  // in pixels
  QFont font;
  QColor colour;
};

TEST_F(AboutWindow, LabelsShowTheTitleVersionAndAuthorAtTheirPlaces) {
  const std::vector<element> expected = {
      {"CA", {48, 16, 153, 41}, timesfont(26.25, true), Qt::blue},
      {"$", {200, 8, 25, 49}, timesfont(36, true), Qt::green},
      {"HVALE", {224, 16, 121, 41}, timesfont(26.25, true), Qt::blue},
      {"Version 2.0", {160, 56, 97, 25}, timesfont(14.25), Qt::cyan},
      {"Created By:", {56, 80, 113, 25}, timesfont(15.75), Qt::yellow},
      {"Quorvane", {160, 72, 185, 33}, scriptfont(24, true), Qt::white},
  };
  for (const element& e : expected) {
    SCOPED_TRACE(e.text);
    const QLabel* label = labelwith(window, e.text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), e.place);
    EXPECT_EQ(label->font(), e.font);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), e.colour);
  }
  EXPECT_EQ(labelwith(window, "Version 2.0")->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_TRUE(labelwith(window, "Version 2.0")->autoFillBackground());
}

TEST_F(AboutWindow, NoTextIsCutOff) {
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    SCOPED_TRACE(label->text().toStdString());
    const QFontMetrics metrics(label->font());
    const QRect ink = metrics.tightBoundingRect(label->text());
    EXPECT_LE(std::max(metrics.horizontalAdvance(label->text()), ink.right() + 1), label->width());
    EXPECT_LE(ink.height(), label->height());
  }
  const QPushButton* close = window.closebutton();
  EXPECT_LE(QFontMetrics(close->font()).horizontalAdvance(close->text()), close->contentsRect().width());
  QCoreApplication::processEvents();  // the note lays its text out on the next round of events
  EXPECT_EQ(window.contactnote()->verticalScrollBar()->maximum(), 0) << "the note needs scrolling";
}

TEST_F(AboutWindow, ContactNoteIsReadOnlyWhiteOnPurple) {
  const QPlainTextEdit* note = window.contactnote();
  EXPECT_EQ(note->geometry(), QRect(24, 112, 337, 97));
  EXPECT_TRUE(note->isReadOnly());
  EXPECT_FALSE(note->toPlainText().isEmpty());
  EXPECT_EQ(note->font(), timesfont(12));
  EXPECT_EQ(note->palette().color(QPalette::Base), QColor(128, 0, 128));
  EXPECT_EQ(note->palette().color(QPalette::Text), QColor(Qt::white));
}

TEST_F(AboutWindow, CloseButtonLooksLikeTheOthers) {
  const QPushButton* close = window.closebutton();
  EXPECT_EQ(close->text(), "Close");
  EXPECT_EQ(close->geometry(), QRect(160, 352, 89, 40));
  EXPECT_EQ(close->font(), seriffont(18));
}

TEST_F(AboutWindow, CloseHidesItAndTheNextShowFindsItUnchanged) {
  QPlainTextEdit* note = window.contactnote();
  QTextCursor cursor = note->textCursor();
  cursor.setPosition(10);
  note->setTextCursor(cursor);
  const QString text = note->toPlainText();
  const QRect place = window.geometry();

  QPointer<aboutwindow> alive(&window);
  QTest::mouseClick(window.closebutton(), Qt::LeftButton);
  EXPECT_TRUE(window.isHidden());
  ASSERT_TRUE(alive);

  window.show();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.geometry(), place);
  EXPECT_EQ(note->toPlainText(), text);
  EXPECT_EQ(note->textCursor().position(), 10);
}

}  // namespace
}  // namespace cashvale::ui
