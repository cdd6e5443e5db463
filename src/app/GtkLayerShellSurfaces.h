// What the GTK peers' surfaces tell the layer-shell program's host (LayerShellSurfaces.h): the
// pointer as the surfaces see it, the left output's work area, the title bar the form peer draws,
// and GLib's main loop to post to.
#pragma once

#include "host/wayland/LayerShellSurfaces.h"

namespace marqel {

class GtkLayerShellSurfaces : public LayerShellSurfaces {
 public:
  std::optional<TPoint> PointerPosition() override;
  void OnPointerSeen(std::function<void()> seen) override;
  void Post(std::function<void()> work) override;
  int WorkAreaHeight() override;
  int TitleBarHeight() override;
  int CaptionButtonHeight() override;
};

}  // namespace marqel
