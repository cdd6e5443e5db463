/*
 * Turns the model's fonts and colours into Qt's; colours without a fixed value are read from the
 * application's palette at each call.
 */
#include "QtLook.h"

#include <QApplication>
#include <QPalette>

#include "ui/Look.h"

namespace marqel::ui::qt {

QFont ToQFont(const TFont& font) {
  QFont result(QString::fromStdString(StandInFace(font)));
  // Set in pixels, not points, so the screen's DPI does not scale it.
  result.setPixelSize(PixelHeight(font));
  result.setBold(font.Bold);
  return result;
}

// The desktop's own colours from Qt's palette.
QColor ToQColor(TColor color) {
  if (const std::optional<Rgb8> fixed = FixedColor(color)) return QColor(fixed->Red, fixed->Green, fixed->Blue);
  const QPalette palette = QApplication::palette();
  if (color == TColor::clWindowText) return palette.color(QPalette::WindowText);
  if (color == TColor::clWindow) return palette.color(QPalette::Base);
  // Any other colour without a fixed value also ends here.
  return palette.color(QPalette::Button);
}

}  // namespace marqel::ui::qt
