// The program on X11 with the Qt peers (through XWayland in a Wayland session without
// layer-shell, or when the user asked for X11). Returns the exit status.
#pragma once

namespace marqel {

// `underWayland`: a Wayland session, where the X11 program runs through XWayland and feels the
// left edge with an edge sensor window.
int RunQtSession(int argc, char** argv, bool underWayland);

}  // namespace marqel
