// The host in a Wayland session on a layer-shell compositor. Drives, memory, time and locale are
// the Linux host's. The pointer is known only from the events of Marqel's own surfaces (the edge
// sensor, the strip, the preferences window): while it lies over none of them its position is
// unknown, and no client can move it. The screen is the left output, in logical pixels.
// The edge sensor is the left-edge watch: while only the edge matters, the strip's timer rests
// and the first pointer event on the sensor wakes it.
#pragma once

#include "host/linux/LinuxHost.h"
#include "ui/gtk/GtkSurfacePointer.h"

namespace marqel {

class WaylandHost : public LinuxHost {
 public:
  using LinuxHost::LinuxHost;

  std::optional<TPoint> GetCursorPos() override;
  bool SetCursorPos(TPoint point) override;
  int GetSystemMetrics(SystemMetric metric) override;
  bool CanMovePointer() override { return false; }
  bool WatchLeftEdge(std::chrono::milliseconds period, std::function<void(std::int64_t)> touched) override;
  void CancelLeftEdgeWatch() override;
  ~WaylandHost() override;

 private:
  void Touched();

  std::function<void(std::int64_t)> touched_;
  std::chrono::milliseconds period_{100};
  std::chrono::steady_clock::time_point watchedSince_;
  unsigned pending_ = 0;
  std::optional<ui::gtk::ScreenPoint> handedOver_;  // the position at the last touch handed over
};

}  // namespace marqel
