// A frame drawn around other controls; it takes no input.
#pragma once

#include "GraphicControl.h"

namespace marqel::ui {

class TBevel : public TGraphicControl {
 public:
  explicit TBevel(TComponent* owner) : TGraphicControl(owner) {}

  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle style) { Change(style_, style, Aspect::Style); }

 private:
  TBevelStyle style_ = TBevelStyle::bsLowered;
};

}  // namespace marqel::ui
