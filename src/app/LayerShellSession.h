// The program on a Wayland compositor with layer-shell: the GTK peers, the edge sensor, the
// Wayland host. SIGTERM, SIGHUP and SIGINT end it as "X" does. Returns the exit status.
#pragma once

namespace marqel {

int RunLayerShellSession(int argc, char** argv);

}  // namespace marqel
