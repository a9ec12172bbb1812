// A widget's colours are set in every state of its window, and only the roles asked for.
#include "ui/shared/colours.h"

#include <QFont>
#include <QLabel>
#include <gtest/gtest.h>

namespace cashvale::ui {
namespace {

constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

TEST(SetColours, SetsEachRoleInEveryGroupAndLeavesTheOthers) {
  QWidget widget;
  const QPalette before = widget.palette();
  setcolours(&widget, {{QPalette::Window, QColor(0, 128, 128)}, {QPalette::WindowText, Qt::yellow}});
  for (const QPalette::ColorGroup group : groups) {
    SCOPED_TRACE(group);
    EXPECT_EQ(widget.palette().color(group, QPalette::Window), QColor(0, 128, 128));
    EXPECT_EQ(widget.palette().color(group, QPalette::WindowText), QColor(Qt::yellow));
    EXPECT_EQ(widget.palette().color(group, QPalette::Base), before.color(group, QPalette::Base));
    EXPECT_EQ(widget.palette().color(group, QPalette::Text), before.color(group, QPalette::Text));
  }
}

TEST(ColouredLabel, ShowsItsTextInItsFaceAndColourInEveryGroup) {
  QWidget parent;
  QFont face(QStringLiteral("DejaVu Sans"));
  face.setPointSizeF(13.5);
  face.setBold(true);
  const QLabel* label = colouredlabel(&parent, QStringLiteral("CASH"), face, Qt::yellow);
  EXPECT_EQ(label->parentWidget(), &parent);
  EXPECT_EQ(label->text(), QStringLiteral("CASH"));
  EXPECT_EQ(label->font(), face);
  for (const QPalette::ColorGroup group : groups)
    EXPECT_EQ(label->palette().color(group, QPalette::WindowText), QColor(Qt::yellow)) << group;
}

}  // namespace
}  // namespace cashvale::ui
