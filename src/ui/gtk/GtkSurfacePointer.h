// Where the pointer is, as far as Marqel's own surfaces tell. A Wayland client learns of the
// pointer only while it lies over one of its surfaces; each surface (the forms and the edge
// sensor) says where its top-left corner stands on the screen (the left output, whose top-left
// corner is 0, 0), and every enter and motion event on it gives the pointer's screen position.
// Once the pointer has left them all it is "elsewhere": the position is then unknown.
//
// A leave followed at once by an enter on another of our surfaces (the strip mapped over the
// sensor) is one move, not a trip elsewhere: the leave counts only once the events that came
// with it have been handled.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <optional>

namespace marqel::ui::gtk {

struct ScreenPoint {
  int X = 0;
  int Y = 0;
};

class GtkSurfacePointer {
 public:
  // Starts watching every event GDK delivers; idempotent.
  static void Install();
  // `window` is one of ours; `origin` tells where its top-left corner stands on the screen.
  static void Track(GtkWidget* window, std::function<ScreenPoint()> origin);
  // The pointer's screen position while it is over one of our surfaces.
  static std::optional<ScreenPoint> Position();
  // Called with each position seen from now on, until it is replaced or cleared (an empty
  // function); it runs inside the event's delivery, so it should only note or post.
  static void OnSeen(std::function<void(ScreenPoint)> listener);
};

}  // namespace marqel::ui::gtk
