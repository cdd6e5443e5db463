// Keeps layer surfaces on the left output while outputs come, go and move. A layer surface is
// bound to one output from its mapping on: when another output becomes the leftmost, each kept
// window is moved there (gtk-layer-shell maps it anew); when the compositor closes a surface
// (it does so when the surface's output goes away) the window is mapped anew on the left
// output rather than closed.
#pragma once

#include <gtk/gtk.h>

namespace marqel::ui::gtk {

// Puts `window` (a layer surface, not yet mapped) on the left output and keeps it there until
// it is destroyed. Its delete-event is taken here: only the compositor sends one to a layer
// surface.
void KeepOnLeftOutput(GtkWindow* window);

}  // namespace marqel::ui::gtk
