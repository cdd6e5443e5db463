// A read-only column of lines drawn at a fixed 13-pixel row pitch inside a sunken border, with
// no scroll bars and the arrow pointer, as the strip's layout expects.
#pragma once

#include "GtkControlPeer.h"
#include "ui/Memo.h"

namespace marqel::ui::gtk {

class GtkMemoPeer : public GtkControlPeer {
 public:
  explicit GtkMemoPeer(TMemo& memo);

  static constexpr int kRowPitch = 13;

 protected:
  void ApplyLines() override;
  void ApplyStyle() override {
    GtkControlPeer::ApplyStyle();
    gtk_widget_queue_draw(Widget());
  }
  void ApplyFont() override { gtk_widget_queue_draw(Widget()); }
  void ApplyColor() override { gtk_widget_queue_draw(Widget()); }

 private:
  static gboolean OnDraw(GtkWidget* widget, cairo_t* cr, gpointer self);

  TMemo& memo_;
};

}  // namespace marqel::ui::gtk
