// Both pictures are compiled into the program as SVG and rendered at the size asked for.
#include "ui/shared/pictures.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace cashvale::ui {

namespace {

// Renders the SVG afresh for each size and ratio asked for. Qt's own SVG icon engine is a
// plug-in that not every release installs with the SVG library; without it the icon would be
// null and the program would show none.
class svgiconengine : public QIconEngine {
 public:
  explicit svgiconengine(QString file) : file_(std::move(file)) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    QSvgRenderer(file_).render(painter, rect);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(&painter, image.rect(), mode, state);
    painter.end();
    image.setDevicePixelRatio(scale);
    return QPixmap::fromImage(image);
  }
  QIconEngine* clone() const override { return new svgiconengine(file_); }
  // Qt 6.8 counts an engine that does not say otherwise as null, and shows no icon.
  bool isNull() override { return !QSvgRenderer(file_).isValid(); }

 private:
  QString file_;
};

}  // namespace

QIcon programicon() { return QIcon(new svgiconengine(QStringLiteral(":/cashvale/icon.svg"))); }

QIcon windowicon() {
  static const QIcon drawn = [] {
    QSvgRenderer renderer(QStringLiteral(":/cashvale/icon.svg"));
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
      QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      renderer.render(&painter);
      painter.end();
      icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
  }();
  return drawn;
}

QPixmap nextdaypicture(qreal devicepixelratio) {
  QSvgRenderer renderer(QStringLiteral(":/cashvale/nextday.svg"));
  QImage image(nextdaypicturesize * devicepixelratio, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  image.setDevicePixelRatio(devicepixelratio);
  return QPixmap::fromImage(image);
}

}  // namespace cashvale::ui
