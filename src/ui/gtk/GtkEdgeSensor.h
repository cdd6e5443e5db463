// The edge sensor: a 1-pixel-wide transparent layer surface along the left output's left edge,
// on the top layer (the docked strip, on the overlay layer, covers it where it stands). The
// pointer reaching x 0 enters it, and its enter and motion events tell the pointer's height,
// so a touch of the left edge is seen over any window or the empty desktop.
#pragma once

#include <gtk/gtk.h>

namespace ui::gtk {

class GtkEdgeSensor {
 public:
  GtkEdgeSensor();
  ~GtkEdgeSensor();
  GtkEdgeSensor(const GtkEdgeSensor&) = delete;
  GtkEdgeSensor& operator=(const GtkEdgeSensor&) = delete;

 private:
  GtkWidget* window_;
};

}  // namespace ui::gtk
