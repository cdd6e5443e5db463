#include "QtLook.h"

#include <QApplication>
#include <QPalette>

namespace ui::qt {

QFont ToQFont(const TFont& font) {
  QString family = QString::fromStdString(font.Name);
  if (font.Pitch == TFontPitch::fpFixed) {
    family = "Liberation Mono";
  } else if (font.Name == "MS Sans Serif") {
    family = "Liberation Sans";
  } else if (font.Name == "Arial Narrow") {
    family = "Liberation Sans Narrow";
  }
  QFont result(family);
  result.setPixelSize(font.Height < 0 ? -font.Height : (font.Height > 0 ? font.Height : 11));
  result.setBold(font.Bold);
  if (font.Pitch == TFontPitch::fpFixed) result.setStyleHint(QFont::Monospace);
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
