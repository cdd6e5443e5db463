// The output whose left edge is the desktop's left edge: the strip, the sensor and the
// preferences window live on it, and the screen facts are its own. Positions on it are the
// screen's: its top-left corner is (0, 0), wherever the compositor's layout puts it.
#pragma once

#include <gtk/gtk.h>

#include <vector>

namespace marqel::ui::gtk {

// Of the outputs' places on the desktop, the index of the leftmost (smallest x); of several
// sharing that x, the one that holds y 0, else the first. -1 for none.
int LeftmostOf(const std::vector<GdkRectangle>& places);

// The leftmost monitor, or nullptr without one.
GdkMonitor* LeftMonitor();
// The part of it that panels leave free, in logical pixels; all zero without a monitor.
GdkRectangle LeftOutputWorkArea();

}  // namespace marqel::ui::gtk
