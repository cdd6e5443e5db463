// What the layer-shell program's windows tell its host: a Wayland client learns of the pointer
// only from the events of its own surfaces (the edge sensor, the strip, the preferences window),
// and of the screen only from the output they stand on. The entry point implements it over its
// peer set and hands it to WaylandPointerAndScreen, so the host itself knows no toolkit.
#pragma once

#include <functional>
#include <optional>

#include "host/Host.h"

namespace marqel {

class LayerShellSurfaces {
 public:
  virtual ~LayerShellSurfaces() = default;

  // The pointer's position on the left output (its top-left corner is 0, 0) while it lies over
  // one of the program's surfaces; nothing once it has left them all.
  virtual std::optional<TPoint> PointerPosition() = 0;
  // `seen` is called at each pointer event on the surfaces from now on, inside the event's
  // delivery, until it is replaced or cleared (an empty function).
  virtual void OnPointerSeen(std::function<void()> seen) = 0;
  // Runs `work` on the program's own loop once the event being delivered has been handled.
  virtual void Post(std::function<void()> work) = 0;
  // The height of the left output that panels leave free, in logical pixels.
  virtual int WorkAreaHeight() = 0;
  // The heights of the title bar the windows draw and of its close box.
  virtual int TitleBarHeight() = 0;
  virtual int CaptionButtonHeight() = 0;
};

}  // namespace marqel
