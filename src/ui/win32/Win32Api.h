// The Win32 headers, included one way everywhere.
//
// <windows.h> defines macros for names the portable layer uses as enumerators
// (DEFAULT_CHARSET, EASTEUROPE_CHARSET), so the layer's types are read first and the two
// character sets are given names here that survive the macros.
#pragma once

#include "ui/Types.h"

namespace ui::win32 {
inline constexpr TFontCharset kDefaultCharset = TFontCharset::DEFAULT_CHARSET;
inline constexpr TFontCharset kEastEuropeCharset = TFontCharset::EASTEUROPE_CHARSET;
}  // namespace ui::win32

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <commctrl.h>
