// The output whose left edge is the desktop's left edge: the strip, the sensor and the
// preferences window live on it, and the screen facts are its own. Positions on it are the
// screen's: its top-left corner is (0, 0), wherever the compositor's layout puts it.
#pragma once

#include <gtk/gtk.h>

namespace marqel::ui::gtk {

// The leftmost monitor (ui::LeftmostMonitor of the outputs' places), or nullptr without one.
GdkMonitor* LeftMonitor();
// The part of it that panels leave free, in logical pixels; all zero without a monitor.
GdkRectangle LeftOutputWorkArea();

}  // namespace marqel::ui::gtk
