// The host in a Wayland session on a layer-shell compositor. Drives, memory, time and locale are
// the Linux host's. The pointer is known only from the events of Marqel's own surfaces (the edge
// sensor, the strip, the preferences window): while it lies over none of them its position is
// unknown, and no client can move it. The screen is the left output, in logical pixels.
#pragma once

#include "host/linux/LinuxHost.h"

namespace marqel {

class WaylandHost : public LinuxHost {
 public:
  using LinuxHost::LinuxHost;

  std::optional<TPoint> GetCursorPos() override;
  bool SetCursorPos(TPoint point) override;
  int GetSystemMetrics(SystemMetric metric) override;
  bool CanMovePointer() override { return false; }
};

}  // namespace marqel
