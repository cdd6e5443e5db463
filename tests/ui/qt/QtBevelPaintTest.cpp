#include "ui/qt/QtBevelPaint.h"

#include <gtest/gtest.h>

#include <QImage>

namespace marqel::ui::qt {
namespace {

QPalette BevelColours() {
  QPalette palette;
  palette.setColor(QPalette::Light, Qt::white);
  palette.setColor(QPalette::Dark, Qt::darkGray);
  return palette;
}

// A raised bevel as Qt draws its four lines with a pen of width one.
void DrawnByQt(QPainter& painter, const QRect& box) {
  painter.setPen(Qt::white);
  painter.drawLine(box.left(), box.top(), box.right(), box.top());
  painter.drawLine(box.left(), box.top(), box.left(), box.bottom());
  painter.setPen(Qt::darkGray);
  painter.drawLine(box.right(), box.top(), box.right(), box.bottom());
  painter.drawLine(box.left(), box.bottom(), box.right(), box.bottom());
}

// What a painter scaled by `scale` and clipped to `area` (a label at `origin` in its window)
// shows of `box`: painted by PaintBevel for that area, or for reference by Qt's lines.
QImage Painted(double scale, QPointF origin, const QRect& area, const QRect& box, bool reference) {
  QImage image(static_cast<int>(60 * scale), static_cast<int>(40 * scale), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::gray);
  image.setDevicePixelRatio(scale);
  QPainter painter(&image);
  painter.translate(origin);
  painter.setClipRect(area);
  if (reference) {
    DrawnByQt(painter, box);
  } else {
    PaintBevel(painter, box, true, BevelColours(), area);
  }
  return image;
}

// The pixels are the ones Qt's lines give, and the lines left out are ones that could not have
// shown: at every scale a screen may have, for boxes whose lines pass just outside the area on
// each side, and for a label that stands at an odd offset in its window (a fraction of a device
// pixel when scaled).
TEST(PaintBevel, ShowsInTheAreaWhatQtsLinesShow) {
  const QRect area(0, 0, 30, 15);
  for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0}) {
    for (const QPointF origin : {QPointF(8, 16), QPointF(7, 3)}) {
      for (int offset = -4; offset <= 4; ++offset) {
        const QRect boxes[] = {
            {offset - 8, offset - 16, 45, 40},           // around the area, sides near each edge
            {area.right() + offset, 2, 5, 9},            // beside its right edge
            {area.right() + offset, offset - 3, 1, 15},  // a thin one beside its right edge
            {3, area.bottom() + offset, 9, 5},           // below its bottom edge
            {offset - 6, offset - 6, 6, 6},              // off its top left corner
            {offset + 2, 4, 1, 1},                       // one pixel
        };
        for (const QRect& box : boxes) {
          SCOPED_TRACE(testing::Message() << "scale " << scale << ", box " << box.x() << "," << box.y() << " "
                                          << box.width() << "x" << box.height());
          ASSERT_EQ(Painted(scale, origin, area, box, false), Painted(scale, origin, area, box, true));
        }
      }
    }
  }
}

TEST(PaintBevel, DrawsARaisedBoxLightAboveAndLeftInShadowBelowAndRight) {
  QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::gray);
  {
    QPainter painter(&image);
    PaintBevel(painter, QRect(2, 3, 10, 8), true, BevelColours(), image.rect());
  }
  const QRgb light = QColor(Qt::white).rgb(), shadow = QColor(Qt::darkGray).rgb(), face = QColor(Qt::gray).rgb();
  EXPECT_EQ(image.pixel(5, 3), light) << "top";
  EXPECT_EQ(image.pixel(2, 6), light) << "left";
  EXPECT_EQ(image.pixel(11, 6), shadow) << "right";
  EXPECT_EQ(image.pixel(5, 10), shadow) << "bottom";
  EXPECT_EQ(image.pixel(11, 3), shadow) << "the top right corner is the right line's";
  EXPECT_EQ(image.pixel(2, 10), shadow) << "the bottom left corner is the bottom line's";
  EXPECT_EQ(image.pixel(6, 6), face) << "inside";
}

}  // namespace
}  // namespace marqel::ui::qt
