// The painted controls, which take no input: bevels and labels, drawn by their parent.
#pragma once

#include "GtkControlPeer.h"
#include "ui/Bevel.h"
#include "ui/Label.h"

namespace marqel::ui::gtk {

class GtkBevelPeer : public GtkPaintedPeer {
 public:
  explicit GtkBevelPeer(TBevel& bevel);
  void Paint(cairo_t* cr) const override;

 private:
  TBevel& bevel_;
};

// An auto-sizing label is as wide as its text; the model keeps its designed size.
class GtkLabelPeer : public GtkPaintedPeer {
 public:
  explicit GtkLabelPeer(TLabel& label);
  void Paint(cairo_t* cr) const override;

 private:
  TLabel& label_;
};

}  // namespace marqel::ui::gtk
