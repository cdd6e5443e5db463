// Whether the session's Wayland compositor offers the layer-shell protocol, which the GTK peers
// need to place the strip at the left edge. Not offered when the Wayland display cannot be
// opened, or when the Wayland client library cannot be loaded (the program then runs through
// XWayland); a display that could not be opened says why.
#pragma once

#include <optional>

namespace marqel {

struct LayerShellAnswer {
  bool Offered = false;
  std::optional<int> OpenError;  // the errno of a failed open of the Wayland display
};

LayerShellAnswer AskCompositorForLayerShell();

}  // namespace marqel
