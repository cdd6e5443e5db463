#include "LeftEdge.h"

namespace marqel {

std::optional<std::size_t> LeftmostMonitor(const std::vector<ui::TRect>& monitors) {
  const auto holdsTop = [](const ui::TRect& place) { return place.Top <= 0 && place.Top + place.Height > 0; };
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < monitors.size(); ++i) {
    const ui::TRect& place = monitors[i];
    if (!best) {
      best = i;
      continue;
    }
    const ui::TRect& chosen = monitors[*best];
    if (place.Left < chosen.Left || (place.Left == chosen.Left && holdsTop(place) && !holdsTop(chosen))) best = i;
  }
  return best;
}

StripMonitor LeftMonitor(Host& host) {
  const std::vector<ui::TRect> monitors = host.Monitors();
  if (const auto left = LeftmostMonitor(monitors)) return StripMonitor{monitors[*left], true};
  return StripMonitor{};
}

int FullScreenClientHeight(Host& host, const StripMonitor& monitor) {
  return monitor.Told ? host.FullScreenClientHeightOn(monitor.Bounds)
                      : host.GetSystemMetrics(SystemMetric::FullScreenClientHeight);
}

bool TouchesLeftEdge(TPoint pointer, const StripMonitor& monitor, Host& host) {
  if (pointer.X != monitor.Bounds.Left) return false;
  const TPoint onTheMonitor{pointer.X - monitor.Bounds.Left, pointer.Y - monitor.Bounds.Top};
  return TouchesLeftEdge(onTheMonitor, FullScreenClientHeight(host, monitor));
}

}  // namespace marqel
