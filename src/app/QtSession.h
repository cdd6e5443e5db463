// The program on X11 with the Qt peers (through XWayland in a Wayland session without
// layer-shell, or when the user asked for X11). Returns the exit status.
#pragma once

#include <optional>

#include "app/X11Display.h"

namespace marqel {

// `underWayland`: a Wayland session, where the X11 program runs through XWayland and feels the
// left edge with an edge sensor window. `unopenedWayland`: the session's Wayland display, when
// it could not be opened, for the line that says there is no X11 display either.
int RunQtSession(int argc, char** argv, bool underWayland, const std::optional<UnopenedWaylandDisplay>& unopenedWayland);

}  // namespace marqel
