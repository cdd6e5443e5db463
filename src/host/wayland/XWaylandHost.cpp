#include "XWaylandHost.h"

#include "ui/qt/QtEdgeSensor.h"

namespace marqel {

std::optional<TPoint> XWaylandHost::GetCursorPos() {
  if (const auto y = ui::qt::QtEdgeSensor::TouchedAt()) return TPoint{0, *y};
  return LinuxHost::GetCursorPos();
}

}  // namespace marqel
