// Whether the session's Wayland compositor offers the layer-shell protocol, which the GTK peers
// need to place the strip at the left edge. False when there is no Wayland display at all, or
// when the Wayland client library cannot be loaded (the program then runs through XWayland).
#pragma once

namespace marqel {

bool CompositorOffersLayerShell();

}  // namespace marqel
