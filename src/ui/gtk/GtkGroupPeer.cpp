/*
 * Draws a group box as an etched frame with its caption set into the top line, then has the base
 * class paint the painted controls over it.
 */
#include "GtkGroupPeer.h"

#include "GtkLook.h"
#include "GtkText.h"

namespace marqel::ui::gtk {

GtkGroupPeer::GtkGroupPeer(TControl& group) : GtkControlPeer(group, gtk_fixed_new()) {
  g_signal_connect(Widget(), "draw", G_CALLBACK(OnDraw), this);
  ApplyAll();
}

// An etched frame from half the caption's height down, the caption over its top line.
gboolean GtkGroupPeer::OnDraw(GtkWidget* widget, cairo_t* cr, gpointer self) {
  auto* peer = static_cast<GtkGroupPeer*>(self);
  const TControl& group = peer->control_;
  const int width = gtk_widget_get_allocated_width(widget);
  const int height = gtk_widget_get_allocated_height(widget);
  TextLine caption(cr, group.Font(), group.Caption());
  const int lineY = caption.Height() / 2;
  // A light box one pixel right of and below a dark one makes the groove: a 15-pixel caption puts
  // the dark top line at y 7 and the light one at 8.
  DrawBox(cr, 1, lineY + 1, width - 1, height - lineY - 1, true);
  DrawBox(cr, 0, lineY, width - 1, height - lineY - 1, false);
  if (!group.Caption().empty()) {
    // Blanks the frame two pixels either side of the text, which starts at 8.
    FillRect(cr, 6, 0, caption.Width() + 4, caption.Height(), group.Color());
    caption.Draw(8, 0, caption.Width(), TAlignment::taLeftJustify);
  }
  peer->DrawPainted(cr);
  return FALSE;
}

}  // namespace marqel::ui::gtk
