#include "XWaylandPointerAndScreen.h"

#include <utility>

#include "host/linux/X11Pointer.h"

namespace marqel {

XWaylandPointerAndScreen::XWaylandPointerAndScreen(ui::DeviceScale scale, SensorTouch sensorTouch)
    : X11PointerAndScreen(scale), sensorTouch_(std::move(sensorTouch)) {}

std::optional<TPoint> XWaylandPointerAndScreen::GetCursorPos() {
  if (const auto touch = sensorTouch_ ? sensorTouch_() : std::nullopt) return touch;
  linuxhost::XConnection* display = Display();
  return display != nullptr ? linuxhost::ReadPointerOverAWindow(*display) : std::nullopt;
}

}  // namespace marqel
