#include "WaylandPointerAndScreen.h"

#include <algorithm>
#include <utility>

namespace marqel {

struct WaylandPointerAndScreen::Watch {
  std::function<void(std::int64_t)> touched;
  std::chrono::milliseconds period;
  std::chrono::steady_clock::time_point since;
  bool posted = false;
};

WaylandPointerAndScreen::WaylandPointerAndScreen(LayerShellSurfaces& surfaces) : surfaces_(surfaces) {}

WaylandPointerAndScreen::~WaylandPointerAndScreen() { CancelLeftEdgeWatch(); }

std::optional<TPoint> WaylandPointerAndScreen::GetCursorPos() { return surfaces_.PointerPosition(); }

bool WaylandPointerAndScreen::SetCursorPos(TPoint) { return false; }

int WaylandPointerAndScreen::GetSystemMetrics(SystemMetric metric) {
  switch (metric) {
    case SystemMetric::FullScreenClientHeight: return surfaces_.WorkAreaHeight() - surfaces_.TitleBarHeight();
    case SystemMetric::CaptionButtonHeight: return surfaces_.CaptionButtonHeight();
  }
  return 0;
}

// A pointer event on one of our surfaces while nothing but the sensor is mapped is a touch of
// the edge. A pointer that rests on the edge when the watch begins counts at once, unless the
// strip has had that very position already. The strip hears of it from the main loop, after the
// event's delivery.
bool WaylandPointerAndScreen::WatchLeftEdge(std::chrono::milliseconds period,
                                            std::function<void(std::int64_t)> touched) {
  CancelLeftEdgeWatch();
  watch_ = std::make_shared<Watch>(
      Watch{std::move(touched), std::max(period, std::chrono::milliseconds(1)), std::chrono::steady_clock::now()});
  surfaces_.OnPointerSeen([this] { Touched(); });
  const std::optional<TPoint> now = surfaces_.PointerPosition();
  if (now && now->X == 0 && now != handedOver_) Touched();
  return true;
}

// One touch is posted per watch; a watch cancelled or replaced before the post runs drops it.
void WaylandPointerAndScreen::Touched() {
  if (!watch_ || watch_->posted || !watch_->touched) return;
  watch_->posted = true;
  surfaces_.Post([this, posted = std::weak_ptr<Watch>(watch_)] {
    const std::shared_ptr<Watch> watch = posted.lock();
    if (!watch) return;
    const auto waited = std::chrono::steady_clock::now() - watch->since;
    CancelLeftEdgeWatch();
    handedOver_ = surfaces_.PointerPosition();
    watch->touched(std::max<std::int64_t>(1, waited / watch->period));
  });
}

void WaylandPointerAndScreen::CancelLeftEdgeWatch() {
  surfaces_.OnPointerSeen({});
  watch_.reset();
}

}  // namespace marqel
