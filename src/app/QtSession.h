// The program on X11 with the Qt peers (through XWayland in a Wayland session without
// layer-shell, or when the user asked for X11). Returns the exit status.
#pragma once

namespace marqel {

int RunQtSession(int argc, char** argv);

}  // namespace marqel
