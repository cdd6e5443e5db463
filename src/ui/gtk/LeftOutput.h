// The output whose left edge is the desktop's left edge: the strip, the sensor and the
// preferences window live on it, and the screen facts are its own.
#pragma once

#include <gtk/gtk.h>

namespace ui::gtk {

// The leftmost monitor (the topmost of those sharing the leftmost x), or nullptr without one.
GdkMonitor* LeftMonitor();
// Its place and size on the desktop, in logical pixels; all zero without a monitor.
GdkRectangle LeftOutputGeometry();
// The part of it that panels leave free.
GdkRectangle LeftOutputWorkArea();

}  // namespace ui::gtk
