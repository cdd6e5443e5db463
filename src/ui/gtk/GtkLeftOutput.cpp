/*
 * Finds the leftmost monitor afresh on each call, so no monitor pointer is kept here that could
 * outlive its output.
 */
#include "GtkLeftOutput.h"

#include <vector>

#include "ui/LeftmostMonitor.h"

namespace marqel::ui::gtk {

GdkMonitor* LeftMonitor() {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return nullptr;
  std::vector<TRect> places;
  for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
    GdkRectangle place{};
    gdk_monitor_get_geometry(gdk_display_get_monitor(display, i), &place);
    places.push_back(TRect{place.x, place.y, place.width, place.height});
  }
  // Places were pushed in monitor order, so the index found in them is also the monitor's number
  // on the display.
  const auto left = LeftmostMonitor(places);
  return left ? gdk_display_get_monitor(display, static_cast<int>(*left)) : nullptr;
}

GdkRectangle LeftOutputWorkArea() {
  GdkRectangle area{};
  if (GdkMonitor* monitor = LeftMonitor()) gdk_monitor_get_workarea(monitor, &area);
  return area;
}

}  // namespace marqel::ui::gtk
