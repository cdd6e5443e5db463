#include "QtBevelPaint.h"

#include <QLine>
#include <QTransform>
#include <cmath>

namespace marqel::ui::qt {
namespace {

// A width-one line of a painter scaled by s covers about half a pixel either side of it, and
// its device pixels round outwards by up to one more; two logical pixels cover both at any
// scale from one up.
constexpr int kSpare = 2;

bool Reaches(const QLine& line, const QRect& area) {
  return QRect(line.p1(), line.p2()).normalized().adjusted(-kSpare, -kSpare, kSpare, kSpare).intersects(area);
}

// Whether the painter maps pixels one to one onto whole device pixels: then a line of width
// one covers the one-pixel-wide rectangle from end to end, which Qt fills for a fraction of
// what it spends stroking the line. A scaled painter strokes by rules of its own, so there
// the line is drawn.
bool OneToOne(const QPainter& painter) {
  const QTransform& device = painter.deviceTransform();
  return device.type() <= QTransform::TxTranslate && device.dx() == std::floor(device.dx()) &&
         device.dy() == std::floor(device.dy());
}

void PaintLine(QPainter& painter, const QLine& line, const QColor& color, bool oneToOne) {
  if (oneToOne) {
    painter.fillRect(QRect(line.p1(), line.p2()).normalized(), color);
  } else {
    painter.setPen(color);
    painter.drawLine(line);
  }
}

}  // namespace

void PaintBevel(QPainter& painter, const QRect& box, bool raised, const QPalette& palette, const QRect& area) {
  const QColor light = palette.color(QPalette::Light);
  const QColor shadow = palette.color(QPalette::Dark);
  // In drawing order: where the lines meet at the top right and bottom left, the later wins.
  const struct {
    QLine line;
    const QColor& color;
  } lines[] = {
      {{box.left(), box.top(), box.right(), box.top()}, raised ? light : shadow},
      {{box.left(), box.top(), box.left(), box.bottom()}, raised ? light : shadow},
      {{box.right(), box.top(), box.right(), box.bottom()}, raised ? shadow : light},
      {{box.left(), box.bottom(), box.right(), box.bottom()}, raised ? shadow : light},
  };
  const bool oneToOne = OneToOne(painter);
  for (const auto& [line, color] : lines) {
    if (Reaches(line, area)) PaintLine(painter, line, color, oneToOne);
  }
}

}  // namespace marqel::ui::qt
