// Fitting a text to its box: a font that fits stays as it is, a wider one is narrowed
// first and made smaller only where narrowing is not enough and smaller is allowed.
#include "ui/shared/textfit.h"

#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

namespace cashvale::ui {
namespace {

const QString text = QStringLiteral("International Business Machines");

QFont basefont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(12);
  return font;
}

struct fitcase {
  const char* name;
  double widthshare;  // of the text's width in the base font
  bool smaller;
  bool fits, narrowed, shrunk;
};

class FittedFont : public testing::TestWithParam<fitcase> {};

TEST_P(FittedFont, NarrowsThenShrinksOnlyAsFarAsNeeded) {
  const fitcase& c = GetParam();
  const QFont base = basefont();
  const int width = static_cast<int>(QFontMetrics(base).horizontalAdvance(text) * c.widthshare);
  const auto fits = [&](const QFont& font) { return linesfit(font, {text}, width); };
  const QFont fitted = fittedfont(base, fits, c.smaller);
  EXPECT_EQ(linesfit(fitted, {text}, width), c.fits);
  EXPECT_EQ(fitted.stretch() != base.stretch(), c.narrowed);
  EXPECT_EQ(fitted.pointSizeF() < base.pointSizeF(), c.shrunk);
  if (!c.narrowed && !c.shrunk) {
    EXPECT_EQ(fitted, base);
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, FittedFont,
                         testing::Values(fitcase{"Room", 1.0, true, true, false, false},
                                         fitcase{"Tenth", 0.9, true, true, true, false},
                                         fitcase{"Half", 0.5, true, true, true, true},
                                         fitcase{"HalfNarrowOnly", 0.5, false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FitLabel, KeepsEachWordWholeAndTheWrappedLinesWithinTheBox) {
  QLabel label(QStringLiteral("SPECIAL THANKS TO Quorvane"));
  label.setFont(basefont());
  label.setWordWrap(true);
  label.setGeometry(0, 0, 60, 40);
  fitlabel(&label);
  const QFontMetrics metrics(label.font());
  for (const QString& word : label.text().split(' '))
    EXPECT_LE(metrics.horizontalAdvance(word), 60) << word.toStdString();
  EXPECT_LE(metrics.boundingRect(QRect(0, 0, 60, 1000), Qt::TextWordWrap, label.text()).height(), 40);
  EXPECT_LT(label.font().pointSizeF(), 12);
}

TEST(FitLabel, LeavesALineTallerThanItsBoxAsItIs) {
  QLabel label(QStringLiteral("$"));
  label.setFont(basefont());
  label.setGeometry(0, 0, 40, 4);
  fitlabel(&label);
  EXPECT_EQ(label.font(), basefont());
}

}  // namespace
}  // namespace cashvale::ui
