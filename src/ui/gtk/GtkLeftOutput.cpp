#include "GtkLeftOutput.h"

namespace marqel::ui::gtk {

int LeftmostOf(const std::vector<GdkRectangle>& places) {
  const auto holdsTop = [](const GdkRectangle& place) { return place.y <= 0 && place.y + place.height > 0; };
  int best = -1;
  for (int i = 0; i < static_cast<int>(places.size()); ++i) {
    const GdkRectangle& place = places[i];
    if (best < 0 || place.x < places[best].x ||
        (place.x == places[best].x && holdsTop(place) && !holdsTop(places[best]))) {
      best = i;
    }
  }
  return best;
}

GdkMonitor* LeftMonitor() {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return nullptr;
  std::vector<GdkRectangle> places(gdk_display_get_n_monitors(display));
  for (int i = 0; i < static_cast<int>(places.size()); ++i) {
    gdk_monitor_get_geometry(gdk_display_get_monitor(display, i), &places[i]);
  }
  const int left = LeftmostOf(places);
  return left < 0 ? nullptr : gdk_display_get_monitor(display, left);
}

GdkRectangle LeftOutputWorkArea() {
  GdkRectangle area{};
  if (GdkMonitor* monitor = LeftMonitor()) gdk_monitor_get_workarea(monitor, &area);
  return area;
}

}  // namespace marqel::ui::gtk
