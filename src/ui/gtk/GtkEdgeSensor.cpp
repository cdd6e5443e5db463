/*
 * Sets up a one-pixel surface in its constructor and destroys it in its destructor. The layer role
 * comes first, then transparency and pointer tracking, and the show last; GtkSurfacePointer is
 * given the window to track, and nothing here reacts to the pointer itself.
 */
#include "GtkEdgeSensor.h"

#include <gtk-layer-shell.h>

#include "GtkLeftOutputAnchor.h"
#include "GtkSurfacePointer.h"

namespace marqel::ui::gtk {

GtkEdgeSensor::GtkEdgeSensor() : window_(gtk_window_new(GTK_WINDOW_TOPLEVEL)) {
  GtkWindow* window = GTK_WINDOW(window_);
  gtk_window_set_title(window, "Marqel edge");
  gtk_window_set_decorated(window, FALSE);
  // Has to run before the window is realized, as do the layer settings' first use and the choice
  // of visual below.
  gtk_layer_init_for_window(window);
  gtk_layer_set_namespace(window, "marqel-edge");
  gtk_layer_set_layer(window, GTK_LAYER_SHELL_LAYER_TOP);
  gtk_layer_set_anchor(window, GTK_LAYER_SHELL_EDGE_LEFT, TRUE);
  gtk_layer_set_anchor(window, GTK_LAYER_SHELL_EDGE_TOP, TRUE);
  // Anchored at top and bottom, the surface is stretched to the output's height although it asks
  // for 1 by 1.
  gtk_layer_set_anchor(window, GTK_LAYER_SHELL_EDGE_BOTTOM, TRUE);
  // With -1 the surface ignores space reserved by panels and stays at the output's very edge.
  gtk_layer_set_exclusive_zone(window, -1);
  gtk_layer_set_keyboard_mode(window, GTK_LAYER_SHELL_KEYBOARD_MODE_NONE);
  KeepOnLeftOutput(window);

  // Transparent where the compositor blends: the sensor is felt, not seen.
  if (GdkVisual* visual = gdk_screen_get_rgba_visual(gtk_widget_get_screen(window_))) {
    gtk_widget_set_visual(window_, visual);
  }
  gtk_widget_set_app_paintable(window_, TRUE);
  g_signal_connect(window_, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t* cr, gpointer) -> gboolean {
                     cairo_set_source_rgba(cr, 0, 0, 0, 0);
                     // SOURCE replaces the pixels; the default OVER would leave them unchanged at
                     // alpha 0.
                     cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                     cairo_paint(cr);
                     return TRUE;
                   }),
                   nullptr);
  gtk_widget_add_events(window_, GDK_POINTER_MOTION_MASK | GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK);
  gtk_widget_set_size_request(window_, 1, 1);
  gtk_window_set_default_size(window, 1, 1);

  GtkSurfacePointer::Track(window_, [] { return ScreenPoint{0, 0}; });
  gtk_widget_show(window_);
}

GtkEdgeSensor::~GtkEdgeSensor() { gtk_widget_destroy(window_); }

}  // namespace marqel::ui::gtk
