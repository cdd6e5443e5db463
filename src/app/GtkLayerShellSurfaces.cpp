/*
 * Answers the host from the GTK peers' static functions and constants, converting to the host's
 * types and keeping no state of its own. Work given to Post runs later from GLib's default main
 * context, never inside the call.
 */
#include "GtkLayerShellSurfaces.h"

#include <gtk/gtk.h>

#include <utility>

#include "ui/gtk/GtkFormPeer.h"
#include "ui/gtk/GtkLeftOutput.h"
#include "ui/gtk/GtkSurfacePointer.h"

namespace marqel {

std::optional<TPoint> GtkLayerShellSurfaces::PointerPosition() {
  const auto position = ui::gtk::GtkSurfacePointer::Position();
  if (!position) return std::nullopt;
  return TPoint{position->X, position->Y};
}

void GtkLayerShellSurfaces::OnPointerSeen(std::function<void()> seen) {
  // An empty function is passed on as empty: wrapped in the lambda below it would count as set,
  // and calling it would throw.
  if (!seen) {
    ui::gtk::GtkSurfacePointer::OnSeen({});
    return;
  }
  ui::gtk::GtkSurfacePointer::OnSeen([seen = std::move(seen)](ui::gtk::ScreenPoint) { seen(); });
}

// At the default priority, so after the event being delivered and before the next one.
void GtkLayerShellSurfaces::Post(std::function<void()> work) {
  // The source owns the heap copy: it runs once, and GLib calls the last lambda to delete it when
  // the source goes.
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(work)), [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

int GtkLayerShellSurfaces::WorkAreaHeight() { return ui::gtk::LeftOutputWorkArea().height; }

int GtkLayerShellSurfaces::TitleBarHeight() { return ui::gtk::GtkFormPeer::kFrameTop; }

int GtkLayerShellSurfaces::CaptionButtonHeight() { return ui::gtk::GtkFormPeer::kCaptionButtonHeight; }

}  // namespace marqel
