// How the designed fonts and colours look, where that is the same on every desktop: the faces
// that stand in for the designer's own on a desktop that lacks them, the pixel height of a
// designed height, and the colours that are fixed (the others are the desktop's own).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Types.h"

namespace marqel::ui {

// The face a designed font is drawn in where the designer's faces are missing (the Linux
// desktops): the metric-compatible faces Debian ships. A named face that exists wins over a
// pitch request, as on the system the windows were drawn for: "MS Sans Serif" asked for with a
// fixed pitch stays the proportional sans face, whose narrow spaces and digits the strip's
// column widths are estimated for. Only a fixed-pitch request for a face we do not know becomes
// Liberation Mono.
std::string StandInFace(const TFont& font);

// A designed height in pixels: a negative height is the character height (-11 is 11 pixels),
// and no height is the designer's default of 11.
int PixelHeight(const TFont& font);

struct Rgb8 {
  std::uint8_t Red, Green, Blue;
};

// A colour that is the same on every desktop; none for the desktop's own (button face, window,
// window text).
std::optional<Rgb8> FixedColor(TColor color);

}  // namespace marqel::ui
