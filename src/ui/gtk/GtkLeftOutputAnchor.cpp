#include "GtkLeftOutputAnchor.h"

#include <gtk-layer-shell.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "GtkLeftOutput.h"

namespace marqel::ui::gtk {
namespace {

struct Kept {
  GtkWindow* window = nullptr;
  GWeakRef monitor;     // the output it was put on; cleared once that output is gone
  bool closed = false;  // the compositor took its surface away
};

struct Anchors {
  std::vector<std::unique_ptr<Kept>> kept;
  guint pending = 0;
  bool watching = false;
};

Anchors& State() {
  static Anchors anchors;
  return anchors;
}

void PutOn(Kept& kept, GdkMonitor* monitor) {
  g_weak_ref_set(&kept.monitor, monitor);
  gtk_layer_set_monitor(kept.window, monitor);  // maps a mapped window anew, on that output
}

// Each kept window onto the left output; a closed one that should be shown is mapped again.
void Reanchor() {
  GdkMonitor* left = LeftMonitor();
  for (auto& kept : State().kept) {
    auto* was = static_cast<GdkMonitor*>(g_weak_ref_get(&kept->monitor));
    const bool moved = was != left;
    if (was != nullptr) g_object_unref(was);
    const bool closed = std::exchange(kept->closed, false);
    if (moved) {
      PutOn(*kept, left);
    } else if (closed && gtk_widget_get_visible(GTK_WIDGET(kept->window))) {
      gtk_widget_hide(GTK_WIDGET(kept->window));
      gtk_widget_show(GTK_WIDGET(kept->window));
    }
  }
}

gboolean ReanchorSoon(gpointer) {
  State().pending = 0;
  Reanchor();
  return G_SOURCE_REMOVE;
}

// Several changes come together (an output's mode, place and scale): one pass after them all.
void Changed() {
  if (State().pending == 0) State().pending = g_idle_add(ReanchorSoon, nullptr);
}

void WatchMonitor(GdkMonitor* monitor) {
  g_signal_connect(monitor, "notify::geometry", G_CALLBACK(+[](GObject*, GParamSpec*, gpointer) { Changed(); }),
                   nullptr);
}

void WatchOutputs() {
  Anchors& anchors = State();
  if (anchors.watching) return;
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return;
  anchors.watching = true;
  for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) WatchMonitor(gdk_display_get_monitor(display, i));
  g_signal_connect(display, "monitor-added", G_CALLBACK(+[](GdkDisplay*, GdkMonitor* monitor, gpointer) {
                     WatchMonitor(monitor);
                     Changed();
                   }),
                   nullptr);
  // The monitor that goes is already out of the display's list: a window on it moves now,
  // before gtk-layer-shell could map it on an output that is no more.
  g_signal_connect(display, "monitor-removed",
                   G_CALLBACK(+[](GdkDisplay*, GdkMonitor*, gpointer) { Reanchor(); }), nullptr);
}

Kept* Find(GtkWindow* window) {
  for (auto& kept : State().kept) {
    if (kept->window == window) return kept.get();
  }
  return nullptr;
}

}  // namespace

void KeepOnLeftOutput(GtkWindow* window) {
  WatchOutputs();
  auto kept = std::make_unique<Kept>();
  kept->window = window;
  g_weak_ref_init(&kept->monitor, nullptr);
  PutOn(*kept, LeftMonitor());
  State().kept.push_back(std::move(kept));
  g_signal_connect(window, "delete-event", G_CALLBACK(+[](GtkWidget* widget, GdkEvent*, gpointer) -> gboolean {
                     if (Kept* kept = Find(GTK_WINDOW(widget))) kept->closed = true;
                     Changed();
                     return TRUE;
                   }),
                   nullptr);
  g_signal_connect(window, "destroy", G_CALLBACK(+[](GtkWidget* widget, gpointer) {
                     auto& all = State().kept;
                     for (auto it = all.begin(); it != all.end(); ++it) {
                       if ((*it)->window == GTK_WINDOW(widget)) {
                         g_weak_ref_clear(&(*it)->monitor);
                         all.erase(it);
                         return;
                       }
                     }
                   }),
                   nullptr);
}

}  // namespace marqel::ui::gtk
