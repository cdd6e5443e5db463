/*
 * Takes the pointer from the edge sensor first, at x 0, and otherwise asks the X server for it.
 */
#include "XWaylandHost.h"

#include "host/linux/X11Pointer.h"
#include "ui/qt/QtEdgeSensor.h"

namespace marqel {

std::optional<TPoint> XWaylandHost::GetCursorPos() {
  if (const auto y = ui::qt::QtEdgeSensor::TouchedAt()) return TPoint{0, *y};
  linuxhost::XConnection* display = Display();
  return display != nullptr ? linuxhost::ReadPointerOverAWindow(*display) : std::nullopt;
}

}  // namespace marqel
