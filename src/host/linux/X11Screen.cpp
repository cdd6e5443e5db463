/*
 * Converts the connection's device-pixel heights to logical pixels first and only then takes off
 * the title bar, which is already logical.
 */
#include "X11Screen.h"

namespace marqel::linuxhost {

int FullScreenClientHeight(XConnection& display) { return display.Scale().ToLogical(display.AvailableHeight()) - kTitleBarHeight; }

int FullScreenClientHeightOn(XConnection& display, const ui::TRect& monitor) {
  const ui::DeviceScale& scale = display.Scale();
  // Both edges are converted before subtracting, so the height matches the device rows the edges
  // fall on.
  const int top = scale.ToDevice(monitor.Top);
  const int bottom = scale.ToDevice(monitor.Top + monitor.Height);
  return scale.ToLogical(display.AvailableHeightOf(top, bottom - top)) - kTitleBarHeight;
}

}  // namespace marqel::linuxhost
