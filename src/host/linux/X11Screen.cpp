/*
 * Subtracts the title bar after scaling, when both heights are logical pixels.
 */
#include "X11Screen.h"

namespace marqel::linuxhost {

int FullScreenClientHeight(XConnection& display) { return display.Scale().ToLogical(display.AvailableHeight()) - kTitleBarHeight; }

}  // namespace marqel::linuxhost
