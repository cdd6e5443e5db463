// The GTK 3 widget set for Wayland compositors with layer-shell: a peer for each kind of
// control, timers on the GLib main loop, the toolkit's modal dialog for the error report.
// gtk_init must have run on a Wayland display before it is made.
#pragma once

#include <gtk/gtk.h>

#include "ui/Peer.h"

namespace marqel::ui::gtk {

class GtkWidgetSet : public WidgetSet {
 public:
  GtkWidgetSet();
  ~GtkWidgetSet() override;

  std::unique_ptr<ControlPeer> CreatePeer(TControl& control) override;
  std::unique_ptr<TimerPeer> CreateTimerPeer(TTimer& timer) override;
  void RunLoop() override;
  void Quit() override;
  void ShowErrorBox(const std::string& text, const std::string& caption, std::function<void()> onClosed) override;
  void Beep() override;
  int TextWidth(const TFont& font, const std::string& text) override;

 private:
  GtkWidget* errorBox_ = nullptr;
  bool quit_ = false;
};

}  // namespace marqel::ui::gtk
