// The edge sensor: a 1-pixel-wide transparent layer surface along the left output's left edge,
// on the top layer with the forms. The pointer reaching x 0 enters it, and its enter and motion
// events tell the pointer's height, so a touch of the left edge is seen over any ordinary window
// or the empty desktop; a full-screen window covers it, as it covers the strip.
#pragma once

#include <gtk/gtk.h>

namespace marqel::ui::gtk {

class GtkEdgeSensor {
 public:
  GtkEdgeSensor();
  ~GtkEdgeSensor();
  GtkEdgeSensor(const GtkEdgeSensor&) = delete;
  GtkEdgeSensor& operator=(const GtkEdgeSensor&) = delete;

 private:
  GtkWidget* window_;
};

}  // namespace marqel::ui::gtk
