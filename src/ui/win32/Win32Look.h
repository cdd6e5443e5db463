// The designed fonts and colours as GDI objects. Fonts are asked for by name and pixel height
// (a negative height is the character height, as the designer gives it), the named face taking
// precedence over the pitch; each font and brush is made once and lives as long as the widget set.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "Win32Api.h"
#include "ui/Types.h"

namespace ui::win32 {

COLORREF ToColorRef(TColor color);

class Win32Look {
 public:
  Win32Look() = default;
  ~Win32Look();
  Win32Look(const Win32Look&) = delete;
  Win32Look& operator=(const Win32Look&) = delete;

  HFONT Font(const TFont& font);
  HBRUSH Brush(COLORREF color);
  HBRUSH Brush(TColor color) { return Brush(ToColorRef(color)); }

 private:
  // The font's colour is drawn, not part of the GDI font.
  using FontKey = std::tuple<std::string, int, bool, TFontPitch, TFontCharset>;
  std::map<FontKey, HFONT> fonts_;
  std::map<COLORREF, HBRUSH> brushes_;
};

}  // namespace ui::win32
