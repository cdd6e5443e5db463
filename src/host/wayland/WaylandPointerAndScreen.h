// The pointer and the screen in a Wayland session on a layer-shell compositor. The pointer is
// known only from the events of Marqel's own surfaces (LayerShellSurfaces.h): while it lies over
// none of them its position is unknown, and no client can move it. The screen is the left
// output, in logical pixels.
// The edge sensor is the left-edge watch: while only the edge matters, the strip's timer rests
// and the first pointer event on the surfaces wakes it.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "LayerShellSurfaces.h"
#include "host/PointerAndScreen.h"

namespace marqel {

class WaylandPointerAndScreen : public PointerAndScreen {
 public:
  explicit WaylandPointerAndScreen(LayerShellSurfaces& surfaces);
  ~WaylandPointerAndScreen() override;

  std::optional<TPoint> GetCursorPos() override;
  bool SetCursorPos(TPoint point) override;
  bool CanMovePointer() override { return false; }
  // The full-screen client height is the left output's free height less the drawn title bar;
  // the caption button is the title bar's close box.
  int GetSystemMetrics(SystemMetric metric) override;
  bool WatchLeftEdge(std::chrono::milliseconds period, std::function<void(std::int64_t)> touched) override;
  void CancelLeftEdgeWatch() override;

 private:
  struct Watch;
  void Touched();

  LayerShellSurfaces& surfaces_;
  std::shared_ptr<Watch> watch_;     // the running watch; a posted touch holds it weakly
  std::optional<TPoint> handedOver_;  // the position at the last touch handed over
};

}  // namespace marqel
