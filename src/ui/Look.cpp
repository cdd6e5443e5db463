/*
 * Plain lookups from a designed font or colour to what is drawn, each with a fallback for values
 * it does not single out.
 */
#include "Look.h"

namespace marqel::ui {

std::string StandInFace(const TFont& font) {
  if (font.Name == "MS Sans Serif") return "Liberation Sans";
  if (font.Name == "Arial Narrow") return "Liberation Sans Narrow";
  if (font.Pitch == TFontPitch::fpFixed) return "Liberation Mono";
  return font.Name;
}

int PixelHeight(const TFont& font) {
  if (font.Height < 0) return -font.Height;
  // Heights -13 and 13 both give 13 here; 0 gives 11.
  return font.Height > 0 ? font.Height : 11;
}

std::optional<Rgb8> FixedColor(TColor color) {
  switch (color) {
    case TColor::clBlack: return Rgb8{0x00, 0x00, 0x00};
    case TColor::clSilver: return Rgb8{0xC0, 0xC0, 0xC0};
    case TColor::clYellow: return Rgb8{0xFF, 0xFF, 0x00};
    // These break out to the shared empty result, as would a value outside the enumerators.
    case TColor::clBtnFace:
    case TColor::clWindowText:
    case TColor::clWindow: break;
  }
  return std::nullopt;
}

}  // namespace marqel::ui
