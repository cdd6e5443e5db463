// The pointer and the screen for the X11 program under a Wayland compositor without
// layer-shell (XWayland). The pointer is the X server's, except while the edge sensor feels it
// at the leftmost monitor's left edge, where XWayland itself may not know it, and while it lies over no X window,
// where XWayland keeps only the last place it knew: then it is unknown. The strip keeps its
// ticks: the X11 edge watch's raw motion misses the pointer over native Wayland windows.
#pragma once

#include <functional>
#include <optional>

#include "host/linux/X11PointerAndScreen.h"

namespace marqel {

class XWaylandPointerAndScreen : public linuxhost::X11PointerAndScreen {
 public:
  // Where the pointer is while the edge sensor feels it at the left edge.
  using SensorTouch = std::function<std::optional<TPoint>()>;

  XWaylandPointerAndScreen(ui::DeviceScale scale, SensorTouch sensorTouch);

  std::optional<TPoint> GetCursorPos() override;
  bool WatchLeftEdge(std::chrono::milliseconds, std::function<void(std::int64_t)>) override { return false; }

 private:
  SensorTouch sensorTouch_;
};

}  // namespace marqel
