#include "Win32ScaledFace.h"

#include <cstring>
#include <initializer_list>

namespace marqel::ui::win32 {
namespace {

constexpr const char* kScalableNamesake = "Microsoft Sans Serif";

std::string MessageFontFace() {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) == FALSE) return {};
  return metrics.lfMessageFont.lfFaceName;
}

LOGFONTA WithFace(LOGFONTA font, const std::string& face) {
  std::strncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  font.lfFaceName[LF_FACESIZE - 1] = '\0';
  return font;
}

}  // namespace

bool RealisesScalable(const LOGFONTA& asked) {
  HFONT font = CreateFontIndirectA(&asked);
  if (font == nullptr) return false;
  HDC screen = GetDC(nullptr);
  TEXTMETRICA metrics{};
  bool measured = false;
  if (screen != nullptr) {
    HGDIOBJ old = SelectObject(screen, font);
    measured = GetTextMetricsA(screen, &metrics) != FALSE;
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
  }
  DeleteObject(font);
  return measured && (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) != 0;
}

std::string FaceAtScale(const LOGFONTA& asked, const DeviceScale& scale) {
  const std::string name = asked.lfFaceName;
  if (scale.Factor() <= 1.0 || RealisesScalable(asked)) return name;
  for (const std::string& face : {std::string(kScalableNamesake), MessageFontFace()}) {
    if (!face.empty() && RealisesScalable(WithFace(asked, face))) return face;
  }
  return name;
}

}  // namespace marqel::ui::win32
