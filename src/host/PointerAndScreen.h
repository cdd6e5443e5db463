// The pointer and the screen, the part of a host that depends on the session's display rather
// than on the machine: where the pointer is and whether it can be moved, the two screen metrics,
// and the left-edge watch, with the meanings Host.h gives them. The program's entry point chooses
// the part its display needs and hands it to the host.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Host.h"

namespace marqel {

class PointerAndScreen {
 public:
  virtual ~PointerAndScreen() = default;

  virtual std::optional<TPoint> GetCursorPos() = 0;
  virtual bool SetCursorPos(TPoint point) = 0;
  virtual bool CanMovePointer() { return true; }
  virtual int GetSystemMetrics(SystemMetric metric) = 0;
  virtual std::vector<ui::TRect> Monitors() { return {}; }
  virtual int FullScreenClientHeightOn(const ui::TRect&) { return GetSystemMetrics(SystemMetric::FullScreenClientHeight); }
  virtual bool WatchLeftEdge(std::chrono::milliseconds, std::function<void(std::int64_t)>) { return false; }
  virtual void CancelLeftEdgeWatch() {}
};

}  // namespace marqel
