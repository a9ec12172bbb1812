// Build tool: renders an SVG picture to a PNG of a given height, for the desktop's icon theme.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// svgtopng <picture.svg> <height in pixels> <out.png>: keeps the picture's proportions.
int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  bool isnumber = false;
  const int height = args.size() == 4 ? args[2].toInt(&isnumber) : 0;
  if (!isnumber || height <= 0) {
    std::fprintf(stderr, "usage: svgtopng <picture.svg> <height in pixels> <out.png>\n");
    return 2;
  }
  QSvgRenderer renderer(args[1]);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "svgtopng: cannot read %s\n", qPrintable(args[1]));
    return 1;
  }
  const QSize picture = renderer.defaultSize();
  const QSize size(qMax(1, qRound(double(picture.width()) * height / picture.height())), height);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  if (!image.save(args[3], "PNG")) {
    std::fprintf(stderr, "svgtopng: cannot write %s\n", qPrintable(args[3]));
    return 1;
  }
  return 0;
}
