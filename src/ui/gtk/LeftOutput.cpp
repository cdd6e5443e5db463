/*
 * Picks one monitor by comparing positions and reads its geometry or work area afresh on each
 * call, so a change of outputs leaves no stale value here.
 */
#include "LeftOutput.h"

namespace ui::gtk {

GdkMonitor* LeftMonitor() {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return nullptr;
  GdkMonitor* best = nullptr;
  GdkRectangle bestPlace{};
  const int count = gdk_display_get_n_monitors(display);
  for (int i = 0; i < count; ++i) {
    GdkMonitor* monitor = gdk_display_get_monitor(display, i);
    GdkRectangle place;
    gdk_monitor_get_geometry(monitor, &place);
    // With monitors at (1920, 0), (0, 200) and (0, 0), the second beats the first on x and the
    // third beats the second on y.
    if (best == nullptr || place.x < bestPlace.x || (place.x == bestPlace.x && place.y < bestPlace.y)) {
      best = monitor;
      bestPlace = place;
    }
  }
  return best;
}

GdkRectangle LeftOutputGeometry() {
  GdkRectangle place{};
  if (GdkMonitor* monitor = LeftMonitor()) gdk_monitor_get_geometry(monitor, &place);
  return place;
}

GdkRectangle LeftOutputWorkArea() {
  GdkRectangle area{};
  if (GdkMonitor* monitor = LeftMonitor()) gdk_monitor_get_workarea(monitor, &area);
  return area;
}

}  // namespace ui::gtk
