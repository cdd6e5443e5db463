#include "Win32Look.h"

#include <cstring>

#include "Win32ScaledFace.h"
#include "ui/Look.h"

namespace marqel::ui::win32 {
namespace {

BYTE CharsetCode(TFontCharset charset) {
  return charset == TFontCharset::EastEurope ? EASTEUROPE_CHARSET : DEFAULT_CHARSET;
}

// A named face wins over a pitch request, as it did on the system the windows were drawn for:
// "MS Sans Serif" asked for with a fixed pitch stays the proportional face whose narrow spaces
// and digits the strip's column widths are estimated for. GDI would give a fixed pitch the
// upper hand and pick another face, whose rows the columns then cut off or wrap.
BYTE PitchCode(const TFont& font) {
  if (!font.Name.empty()) return DEFAULT_PITCH | FF_DONTCARE;
  switch (font.Pitch) {
    case TFontPitch::fpFixed: return FIXED_PITCH | FF_MODERN;
    case TFontPitch::fpVariable: return VARIABLE_PITCH | FF_DONTCARE;
    case TFontPitch::fpDefault: break;
  }
  return DEFAULT_PITCH | FF_DONTCARE;
}

}  // namespace

// The desktop's own colours are the system's.
COLORREF ToColorRef(TColor color) {
  if (const std::optional<Rgb8> fixed = FixedColor(color)) return RGB(fixed->Red, fixed->Green, fixed->Blue);
  if (color == TColor::clWindowText) return GetSysColor(COLOR_WINDOWTEXT);
  if (color == TColor::clWindow) return GetSysColor(COLOR_WINDOW);
  return GetSysColor(COLOR_BTNFACE);
}

Win32Look::~Win32Look() {
  for (auto& [key, font] : fonts_) DeleteObject(font);
  for (auto& [color, brush] : brushes_) DeleteObject(brush);
}

HFONT Win32Look::Font(const TFont& font, const DeviceScale& scale) {
  const int height = scale.ToDevice(font.Height);
  const FontKey key{font.Name, height, font.Bold, font.Pitch, font.Charset, scale.Factor() > 1.0};
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  LOGFONTA asked{};
  asked.lfHeight = height;
  asked.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
  asked.lfCharSet = CharsetCode(font.Charset);
  asked.lfPitchAndFamily = PitchCode(font);
  std::strncpy(asked.lfFaceName, font.Name.c_str(), LF_FACESIZE - 1);
  std::strncpy(asked.lfFaceName, FaceAtScale(asked, scale).c_str(), LF_FACESIZE - 1);
  HFONT made = CreateFontIndirectA(&asked);
  if (made == nullptr) made = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  fonts_.emplace(key, made);
  return made;
}

HBRUSH Win32Look::Brush(COLORREF color) {
  if (auto found = brushes_.find(color); found != brushes_.end()) return found->second;
  HBRUSH made = CreateSolidBrush(color);
  brushes_.emplace(color, made);
  return made;
}

}  // namespace marqel::ui::win32
