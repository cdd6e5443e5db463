#include "WaylandHost.h"

#include <gtk/gtk.h>

#include <algorithm>

#include "ui/gtk/GtkFormPeer.h"
#include "ui/gtk/GtkLeftOutput.h"
#include "ui/gtk/GtkSurfacePointer.h"

namespace marqel {

std::optional<TPoint> WaylandHost::GetCursorPos() {
  const auto position = ui::gtk::GtkSurfacePointer::Position();
  if (!position) return std::nullopt;
  return TPoint{position->X, position->Y};
}

bool WaylandHost::SetCursorPos(TPoint) { return false; }

// The full-screen client height is the left output's free height less the drawn title bar;
// the caption button is the title bar's close box.
int WaylandHost::GetSystemMetrics(SystemMetric metric) {
  switch (metric) {
    case SystemMetric::FullScreenClientHeight:
      return ui::gtk::LeftOutputWorkArea().height - ui::gtk::GtkFormPeer::kFrameTop;
    case SystemMetric::CaptionButtonHeight: return ui::gtk::GtkFormPeer::kCaptionButtonHeight;
  }
  return 0;
}

WaylandHost::~WaylandHost() { CancelLeftEdgeWatch(); }

// A pointer event on one of our surfaces while nothing but the sensor is mapped is a touch of
// the edge. A pointer that rests on the edge when the watch begins counts at once, unless the
// strip has had that very position already. The strip hears of it from the main loop, after the
// event's delivery.
bool WaylandHost::WatchLeftEdge(std::chrono::milliseconds period, std::function<void(std::int64_t)> touched) {
  CancelLeftEdgeWatch();
  touched_ = std::move(touched);
  period_ = std::max(period, std::chrono::milliseconds(1));
  watchedSince_ = std::chrono::steady_clock::now();
  ui::gtk::GtkSurfacePointer::OnSeen([this](ui::gtk::ScreenPoint) { Touched(); });
  const auto now = ui::gtk::GtkSurfacePointer::Position();
  if (now && now->X == 0 && !(handedOver_ && handedOver_->X == now->X && handedOver_->Y == now->Y)) {
    Touched();
  }
  return true;
}

void WaylandHost::Touched() {
  if (pending_ != 0 || !touched_) return;
  pending_ = g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer self) -> gboolean {
        auto* host = static_cast<WaylandHost*>(self);
        host->pending_ = 0;
        auto touched = std::move(host->touched_);
        const auto waited = std::chrono::steady_clock::now() - host->watchedSince_;
        host->CancelLeftEdgeWatch();
        host->handedOver_ = ui::gtk::GtkSurfacePointer::Position();
        if (touched) touched(std::max<std::int64_t>(1, waited / host->period_));
        return G_SOURCE_REMOVE;
      },
      this, nullptr);
}

void WaylandHost::CancelLeftEdgeWatch() {
  ui::gtk::GtkSurfacePointer::OnSeen({});
  touched_ = {};
  if (pending_ != 0) g_source_remove(pending_);
  pending_ = 0;
}

}  // namespace marqel
