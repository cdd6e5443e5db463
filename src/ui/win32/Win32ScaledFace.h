// The face a font is drawn with on a screen above 96 DPI.
//
// The designed faces are asked for by name, and "MS Sans Serif" is a bitmap face: it has a few
// fixed cells (the largest about 20 pixels high), so at 200 % its text stays the size of 150 %
// and its bold is smeared from the regular strokes. Above 100 % a face that GDI can only give
// as a bitmap is drawn with a scalable face of about the same widths, "Microsoft Sans Serif",
// or, where the system has none, with the system's message font. At 96 DPI, and for faces that
// scale, the designed face is drawn as it is.
#pragma once

#include <string>

#include "Win32Api.h"
#include "ui/DeviceScale.h"

namespace marqel::ui::win32 {

// The font GDI would make for `asked` at its height, weight and character set draws glyphs of
// any size (outline or vector), rather than a bitmap face's fixed cells.
bool RealisesScalable(const LOGFONTA& asked);

// The face to ask for in place of `asked.lfFaceName` at `scale`: the name itself at scale 1 or
// less, or when its font scales; else the first scalable one of "Microsoft Sans Serif" and the
// system's message font; the name itself when neither scales.
std::string FaceAtScale(const LOGFONTA& asked, const DeviceScale& scale);

}  // namespace marqel::ui::win32
