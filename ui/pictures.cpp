// Both pictures are compiled into the program as SVG and rendered at the size asked for.
#include "ui/pictures.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace cashvale::ui {

QIcon programicon() {
  // The SVG icon engine renders a fresh pixmap for each size and ratio asked for.
  return QIcon(QStringLiteral(":/cashvale/icon.svg"));
}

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
