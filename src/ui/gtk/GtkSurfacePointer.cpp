/*
 * Follows the pointer over the tracked toplevels by looking at each GDK event before GTK handles
 * it. A motion or enter event gives a position within its toplevel, to which the origin function
 * stored by Track is added; the sum is kept in one shared state and passed to the listener. A
 * leave takes effect only later, from an idle callback, so that crossing from one tracked window
 * to another does not count as leaving.
 */
#include "GtkSurfacePointer.h"

namespace marqel::ui::gtk {
namespace {

constexpr const char* kOriginKey = "marqel-surface-origin";

struct State {
  bool inside = false;
  ScreenPoint position;
  GtkWidget* leaving = nullptr;  // a toplevel left, not yet taken for a trip elsewhere
  std::function<void(ScreenPoint)> listener;
};

State& Pointer() {
  static State state;
  return state;
}

// The toplevel widget an event's window belongs to, if it is one of ours, and the event's
// coordinates within that toplevel.
GtkWidget* TrackedToplevel(GdkWindow* window, double x, double y, ScreenPoint& local) {
  // Child windows report coordinates of their own, so each step up adds the child's offset: (3, 4)
  // in a child placed at (10, 20) becomes (13, 24).
  GdkWindow* current = window;
  while (current != nullptr && gdk_window_get_window_type(current) == GDK_WINDOW_CHILD) {
    gdk_window_coords_to_parent(current, x, y, &x, &y);
    current = gdk_window_get_parent(current);
  }
  if (current == nullptr) return nullptr;
  gpointer data = nullptr;
  gdk_window_get_user_data(current, &data);
  if (data == nullptr || !GTK_IS_WIDGET(data)) return nullptr;
  GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(data));
  // A toplevel without an origin was never given to Track, and its events are ignored.
  if (g_object_get_data(G_OBJECT(toplevel), kOriginKey) == nullptr) return nullptr;
  local = {static_cast<int>(x), static_cast<int>(y)};
  return toplevel;
}

void Seen(GtkWidget* toplevel, ScreenPoint local) {
  auto* origin = static_cast<std::function<ScreenPoint()>*>(g_object_get_data(G_OBJECT(toplevel), kOriginKey));
  const ScreenPoint place = (*origin)();
  State& state = Pointer();
  state.inside = true;
  state.position = {place.X + local.X, place.Y + local.Y};
  // Cancels a leave still waiting to settle, whichever toplevel it came from.
  state.leaving = nullptr;
  if (state.listener) state.listener(state.position);
}

// The toplevel serves only as a token to compare and is not dereferenced, so it may be gone by
// now. If Seen ran in between, `leaving` is null and the pointer stays inside.
gboolean SettleLeave(gpointer toplevel) {
  State& state = Pointer();
  if (state.leaving == toplevel) {
    state.inside = false;
    state.leaving = nullptr;
  }
  return G_SOURCE_REMOVE;
}

void Watch(GdkEvent* event, gpointer) {
  ScreenPoint local;
  switch (event->type) {
    case GDK_MOTION_NOTIFY:
      if (GtkWidget* top = TrackedToplevel(event->motion.window, event->motion.x, event->motion.y, local)) {
        Seen(top, local);
      }
      break;
    case GDK_ENTER_NOTIFY:
      if (GtkWidget* top = TrackedToplevel(event->crossing.window, event->crossing.x, event->crossing.y, local)) {
        Seen(top, local);
      }
      break;
    case GDK_LEAVE_NOTIFY:
      // An inferior crossing only enters a child of the same window, and a child window's leave
      // says nothing about the toplevel.
      if (event->crossing.detail != GDK_NOTIFY_INFERIOR &&
          gdk_window_get_window_type(event->crossing.window) != GDK_WINDOW_CHILD) {
        if (GtkWidget* top = TrackedToplevel(event->crossing.window, 0, 0, local)) {
          Pointer().leaving = top;
          // Low priority lets events already queued, such as the enter on the next window, go
          // first.
          g_idle_add_full(G_PRIORITY_LOW, SettleLeave, top, nullptr);
        }
      }
      break;
    default:
      break;
  }
  // This handler replaces GTK's own, so each event must be passed on or no widget would receive
  // it.
  gtk_main_do_event(event);
}

}  // namespace

void GtkSurfacePointer::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  gdk_event_handler_set(Watch, nullptr, nullptr);
}

void GtkSurfacePointer::Track(GtkWidget* window, std::function<ScreenPoint()> origin) {
  // The widget owns the copied function and deletes it when it is finalized or tracked again.
  g_object_set_data_full(G_OBJECT(window), kOriginKey, new std::function<ScreenPoint()>(std::move(origin)),
                         [](gpointer data) { delete static_cast<std::function<ScreenPoint()>*>(data); });
}

// There is one listener; a later call replaces it.
void GtkSurfacePointer::OnSeen(std::function<void(ScreenPoint)> listener) { Pointer().listener = std::move(listener); }

std::optional<ScreenPoint> GtkSurfacePointer::Position() {
  const State& state = Pointer();
  // The last position stays in the state after a leave, so `inside` decides whether it still
  // counts.
  if (!state.inside) return std::nullopt;
  return state.position;
}

}  // namespace marqel::ui::gtk
