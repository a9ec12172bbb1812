// Two small changes; everything else is the desktop's style.
#include "ui/desktop/gamestyle.h"

#include <QDialogButtonBox>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace cashvale::ui {
namespace {

// A "»" drawn as two strokes, sharp at any size.
class chevronengine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const qreal w = rect.width(), h = rect.height();
    QPainterPath strokes;
    for (const qreal left : {0.25, 0.5}) {
      strokes.moveTo(rect.left() + w * left, rect.top() + h * 0.25);
      strokes.lineTo(rect.left() + w * (left + 0.2), rect.top() + h * 0.5);
      strokes.lineTo(rect.left() + w * left, rect.top() + h * 0.75);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(mode == QIcon::Disabled ? Qt::gray : Qt::black, std::max(1.0, w / 10)));
    painter->drawPath(strokes);
    painter->restore();
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    QPixmap drawn(size * scale);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    paint(&painter, QRect(QPoint(), drawn.size()), mode, state);
    painter.end();
    drawn.setDevicePixelRatio(scale);
    return drawn;
  }
  QIconEngine* clone() const override { return new chevronengine; }
  // Qt 6.8 counts an engine that does not say otherwise as null, and shows no icon.
  bool isNull() override { return false; }
};

}  // namespace

int gamestyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returned) const {
  if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
  // Yes before No, and OK before Cancel, whatever order the desktop prefers.
  if (hint == SH_DialogButtonLayout) return QDialogButtonBox::WinLayout;
  // A box's text is read, not selected; a selectable text is laid out by a
  // full rich-text document, several times over while the box sizes itself.
  if (hint == SH_MessageBox_TextInteractionFlags) return Qt::NoTextInteraction;
  return QProxyStyle::styleHint(hint, option, widget, returned);
}

QIcon gamestyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton) return QIcon(new chevronengine);
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace cashvale::ui
