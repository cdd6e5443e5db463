/*
 * Paints bevels and labels onto the context they are handed, offset by their own Left and Top, and
 * skips hidden ones.
 */
#include "GtkPaintedPeers.h"

#include "GtkLook.h"
#include "GtkText.h"

namespace marqel::ui::gtk {

GtkBevelPeer::GtkBevelPeer(TBevel& bevel) : GtkPaintedPeer(bevel), bevel_(bevel) { ApplyAll(); }

void GtkBevelPeer::Paint(cairo_t* cr) const {
  if (!bevel_.Visible()) return;
  const TRect& r = bevel_.BoundsRect();
  DrawBox(cr, r.Left, r.Top, r.Width, r.Height, bevel_.Style() == TBevelStyle::bsRaised);
}

GtkLabelPeer::GtkLabelPeer(TLabel& label) : GtkPaintedPeer(label), label_(label) { ApplyAll(); }

void GtkLabelPeer::Paint(cairo_t* cr) const {
  if (!label_.Visible()) return;
  const TRect& r = label_.BoundsRect();
  TextLine line(cr, label_.Font(), label_.Caption());
  // The model picks the width from the designed and the measured one; background, clip and
  // alignment all use the result, so they agree on the label's extent.
  const int width = label_.PaintedWidth(r.Width, line.Width());
  if (!label_.Transparent()) FillRect(cr, r.Left, r.Top, width, r.Height, label_.Color());
  cairo_rectangle(cr, r.Left, r.Top, width, r.Height);
  cairo_clip(cr);
  line.Draw(r.Left, r.Top, width, label_.Alignment());
}

}  // namespace marqel::ui::gtk
