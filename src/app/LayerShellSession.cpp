#include "LayerShellSession.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "app/GtkLayerShellSurfaces.h"
#include "app/InstanceLock.h"
#include "app/Startup.h"
#include "app/TerminationSignals.h"
#include "host/linux/FreeSpaceHelper.h"
#include "host/linux/LinuxHost.h"
#include "host/wayland/WaylandPointerAndScreen.h"
#include "prefs/registry/FileRegistry.h"
#include "prefs/registry/StoreFolderWatch.h"
#include "prefs/registry/StorePath.h"
#include "ui/Application.h"
#include "ui/gtk/GtkEdgeSensor.h"
#include "ui/gtk/GtkWidgetSet.h"

namespace marqel {
namespace {

// The kept termination signals end the loop, as on X11.
gboolean OnTerminationSignal(gint, GIOCondition, gpointer) {
  AnswerKeptSignals();
  return G_SOURCE_CONTINUE;
}

// The display a Wayland client opens: WAYLAND_DISPLAY, or "wayland-0" when it is unset.
std::string WaylandDisplayOpened() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  return name != nullptr && *name != '\0' ? name : "wayland-0";
}

}  // namespace

int RunLayerShellSession(int argc, char** argv) {
  const InstanceLock instance(InstanceLockFolders(), DisplayKey(WaylandDisplayName()));
  if (instance.HeldElsewhere()) {
    std::fprintf(stderr, "Marqel is already running on this display.\n");
    return 0;
  }
  // The free-space helper is forked while the program still has its one thread.
  auto freeSpace = linuxhost::FreeSpaceHelper::Start();

  setenv("GDK_BACKEND", "wayland", 1);
  // Every position and size is in logical pixels; the compositor scales.
  unsetenv("GDK_SCALE");
  unsetenv("GDK_DPI_SCALE");
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "Marqel could not open the Wayland display \"%s\".\n", WaylandDisplayOpened().c_str());
    return 1;
  }
  g_set_prgname("example.marqel.Marqel");
  gtk_window_set_default_icon_name("marqel");

  ui::gtk::GtkWidgetSet widgets;
  ui::gtk::GtkEdgeSensor sensor;
  GtkLayerShellSurfaces surfaces;
  LinuxHost host(std::move(freeSpace), std::make_unique<WaylandPointerAndScreen>(surfaces));
  FileRegistry registry(UserStoreFilePath());
  const StoreFolderWatch storeWatch(
      registry.Path(), [&surfaces](std::function<void()> work) { surfaces.Post(std::move(work)); }, FollowTheStore);
  const int signals = TerminationSignalDescriptor();
  const guint watch = signals >= 0 ? g_unix_fd_add(signals, G_IO_IN, OnTerminationSignal, nullptr) : 0;
  const int status = RunMarqel(widgets, host, registry);
  if (watch != 0) g_source_remove(watch);
  return status;
}

}  // namespace marqel
