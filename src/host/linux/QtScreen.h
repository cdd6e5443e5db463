// The pointer and the screen on the virtual desktop, through Qt.
#pragma once

#include <optional>

#include "host/Host.h"

namespace marqel::qtscreen {

std::optional<TPoint> PointerPosition();
// Moves the pointer; a point off the desktop is brought back onto its nearest edge.
bool MovePointer(TPoint point);
// The available height (the screen minus panels) minus a title bar's height.
int FullScreenClientHeight();
// The height of the style's title bar buttons.
int CaptionButtonHeight();

}  // namespace marqel::qtscreen
