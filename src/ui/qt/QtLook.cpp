#include "QtLook.h"

#include <QApplication>
#include <QPalette>

namespace ui::qt {

// A named face that exists wins over a pitch request, as on the system the windows were drawn
// for: "MS Sans Serif" asked for with a fixed pitch stays the proportional sans face, whose
// narrow spaces and digits the strip's column widths are estimated for. Only a fixed-pitch
// request for a face we do not know becomes Liberation Mono.
QFont ToQFont(const TFont& font) {
  QString family;
  if (font.Name == "MS Sans Serif") {
    family = "Liberation Sans";
  } else if (font.Name == "Arial Narrow") {
    family = "Liberation Sans Narrow";
  } else if (font.Pitch == TFontPitch::fpFixed) {
    family = "Liberation Mono";
  } else {
    family = QString::fromStdString(font.Name);
  }
  QFont result(family);
  result.setPixelSize(font.Height < 0 ? -font.Height : (font.Height > 0 ? font.Height : 11));
  result.setBold(font.Bold);
  return result;
}

QColor ToQColor(TColor color) {
  const QPalette palette = QApplication::palette();
  switch (color) {
    case TColor::clBtnFace: return palette.color(QPalette::Button);
    case TColor::clWindowText: return palette.color(QPalette::WindowText);
    case TColor::clBlack: return Qt::black;
    case TColor::clSilver: return QColor(0xC0, 0xC0, 0xC0);
    case TColor::clYellow: return QColor(0xFF, 0xFF, 0x00);
    case TColor::clWindow: return palette.color(QPalette::Base);
  }
  return palette.color(QPalette::Button);
}

}  // namespace ui::qt
