#include "WaylandHost.h"

#include "ui/gtk/GtkFormPeer.h"
#include "ui/gtk/LeftOutput.h"
#include "ui/gtk/SurfacePointer.h"

namespace marqel {

std::optional<TPoint> WaylandHost::GetCursorPos() {
  const auto position = ui::gtk::SurfacePointer::Position();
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

}  // namespace marqel
