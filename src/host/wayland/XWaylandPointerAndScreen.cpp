#include "XWaylandPointerAndScreen.h"

#include <utility>

#include "host/linux/X11Pointer.h"

namespace marqel {

XWaylandPointerAndScreen::XWaylandPointerAndScreen(ui::DeviceScale scale, SensorHeight sensorHeight)
    : X11PointerAndScreen(scale), sensorHeight_(std::move(sensorHeight)) {}

std::optional<TPoint> XWaylandPointerAndScreen::GetCursorPos() {
  if (const auto y = sensorHeight_ ? sensorHeight_() : std::nullopt) return TPoint{0, *y};
  linuxhost::XConnection* display = Display();
  return display != nullptr ? linuxhost::ReadPointerOverAWindow(*display) : std::nullopt;
}

}  // namespace marqel
