// An ordinary application window for the Wayland end-to-end tests: a flat blue toplevel that the
// compositor tiles over the desktop, for the floating strip to stay above. With --fullscreen it
// asks to be shown full screen; SIGUSR1 switches it between full screen and not.
#include <glib-unix.h>
#include <gtk/gtk.h>

#include <csignal>
#include <cstring>

namespace {

bool fullscreen = false;

void ApplyFullscreen(GtkWidget* window) {
  if (fullscreen) {
    gtk_window_fullscreen(GTK_WINDOW(window));
  } else {
    gtk_window_unfullscreen(GTK_WINDOW(window));
  }
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  fullscreen = argc > 1 && std::strcmp(argv[1], "--fullscreen") == 0;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "plain window");
  g_signal_connect(window, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t* cr, gpointer) -> gboolean {
                     cairo_set_source_rgb(cr, 0x20 / 255.0, 0x50 / 255.0, 0xA0 / 255.0);
                     cairo_paint(cr);
                     return TRUE;
                   }),
                   nullptr);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  g_unix_signal_add(SIGUSR1, +[](gpointer window) -> gboolean {
                      fullscreen = !fullscreen;
                      ApplyFullscreen(GTK_WIDGET(window));
                      return G_SOURCE_CONTINUE;
                    },
                    window);
  ApplyFullscreen(window);
  gtk_widget_show(window);
  gtk_main();
  return 0;
}
