// The designed fonts and colours as GDI objects. Fonts are asked for by name and pixel height
// (a negative height is the character height, as the designer gives it), the named face taking
// precedence over the pitch, and made at the scale of the window they are drawn in: the
// designed height is in logical pixels and becomes the device height by ui::DeviceScale, so the
// text is drawn at the screen's resolution, in a scalable face where the named one is a bitmap
// face (Win32ScaledFace.h). Each font and brush is made once and lives as long
// as the widget set.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "Win32Api.h"
#include "ui/DeviceScale.h"
#include "ui/Types.h"

namespace marqel::ui::win32 {

COLORREF ToColorRef(TColor color);

class Win32Look {
 public:
  Win32Look() = default;
  ~Win32Look();
  Win32Look(const Win32Look&) = delete;
  Win32Look& operator=(const Win32Look&) = delete;

  HFONT Font(const TFont& font, const DeviceScale& scale);
  HBRUSH Brush(COLORREF color);
  HBRUSH Brush(TColor color) { return Brush(ToColorRef(color)); }

 private:
  // The font's colour is drawn, not part of the GDI font; the height is the device height, and
  // the last member says whether the screen is above 96 DPI, where a bitmap face gives way to a
  // scalable one (Win32ScaledFace.h).
  using FontKey = std::tuple<std::string, int, bool, TFontPitch, TFontCharset, bool>;
  std::map<FontKey, HFONT> fonts_;
  std::map<COLORREF, HBRUSH> brushes_;
};

}  // namespace marqel::ui::win32
