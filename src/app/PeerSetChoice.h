// Which windows the program shows on the Linux desktop: the Qt peers on X11, or the GTK peers
// on a Wayland compositor that offers layer-shell. A Wayland session gets the GTK peers unless
// the user asked for X11 (QT_QPA_PLATFORM=xcb, the --x11 option, or Qt's -platform xcb or
// -display options); any other session, or a
// compositor without layer-shell (GNOME), gets the Qt peers on X11 (through XWayland there).
#pragma once

#include <functional>
#include <string>

namespace marqel {

enum class PeerSet { QtX11, GtkLayerShell };

struct SessionFacts {
  bool WaylandSession = false;  // WAYLAND_DISPLAY is set, or XDG_SESSION_TYPE is "wayland"
  bool UserAsksForX11 = false;
  std::string WaylandDisplay;  // WAYLAND_DISPLAY, or "wayland-0", the one a client opens when it is unset
};

// Asks the compositor only when its answer decides.
PeerSet ChoosePeerSet(const SessionFacts& facts, const std::function<bool()>& compositorOffersLayerShell);

// The facts from the environment and the command line.
SessionFacts ReadSessionFacts(int argc, char** argv);

}  // namespace marqel
