// A frame drawn around other controls; it takes no input.
#pragma once

#include "Control.h"

namespace ui {

class TBevel : public TControl {
 public:
  explicit TBevel(TComponent* owner) : TControl(owner) {}

  TBevelShape Shape() const { return shape_; }
  TBevelStyle Style() const { return style_; }
  void SetShape(TBevelShape shape) { shape_ = shape; Notify(Aspect::Style); }
  void SetStyle(TBevelStyle style) { style_ = style; Notify(Aspect::Style); }

 private:
  TBevelShape shape_ = TBevelShape::bsBox;
  TBevelStyle style_ = TBevelStyle::bsLowered;
};

}  // namespace ui
