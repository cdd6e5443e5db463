/*
 * Chooses the strip's monitor and shifts the pointer into that monitor's own coordinates, so the
 * header's zero-based edge test works wherever the monitor stands.
 */
#include "LeftEdge.h"

#include <vector>

namespace marqel {

StripMonitor LeftMonitor(Host& host) {
  const std::vector<ui::TRect> monitors = host.Monitors();
  if (const auto left = ui::LeftmostMonitor(monitors)) return StripMonitor{monitors[*left], true};
  return StripMonitor{};
}

int FullScreenClientHeight(Host& host, const StripMonitor& monitor) {
  return monitor.Told ? host.FullScreenClientHeightOn(monitor.Bounds)
                      : host.GetSystemMetrics(SystemMetric::FullScreenClientHeight);
}

bool TouchesLeftEdge(TPoint pointer, const StripMonitor& monitor, Host& host) {
  if (pointer.X != monitor.Bounds.Left) return false;
  // With Bounds at -1920, 40, a pointer at -1920, 45 becomes 0, 5.
  const TPoint onTheMonitor{pointer.X - monitor.Bounds.Left, pointer.Y - monitor.Bounds.Top};
  return TouchesLeftEdge(onTheMonitor, FullScreenClientHeight(host, monitor));
}

}  // namespace marqel
