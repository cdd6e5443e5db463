// Group boxes and radio groups: a captioned etched frame drawn behind the controls they hold.
// The children's positions count from the box's top-left corner, caption row included.
#pragma once

#include "GtkControlPeer.h"

namespace marqel::ui::gtk {

class GtkGroupPeer : public GtkControlPeer, public PeerContainer {
 public:
  explicit GtkGroupPeer(TControl& group);

  GtkWidget* Fixed() const override { return Widget(); }

 protected:
  void ApplyText() override { gtk_widget_queue_draw(Widget()); }
  void ApplyFont() override { gtk_widget_queue_draw(Widget()); }
  void ApplyColor() override { gtk_widget_queue_draw(Widget()); }

 private:
  static gboolean OnDraw(GtkWidget* widget, cairo_t* cr, gpointer self);
};

}  // namespace marqel::ui::gtk
