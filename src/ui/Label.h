// A line of text. With AutoSize the peer sizes it to its text; it never wraps.
#pragma once

#include "GraphicControl.h"

namespace ui {

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* owner) : TGraphicControl(owner) {}

  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

  bool AutoSize() const { return autoSize_; }
  bool Transparent() const { return transparent_; }
  TAlignment Alignment() const { return alignment_; }
  void SetAutoSize(bool autoSize) { Change(autoSize_, autoSize, Aspect::Style); }
  void SetTransparent(bool transparent) { Change(transparent_, transparent, Aspect::Style); }
  void SetAlignment(TAlignment alignment) { Change(alignment_, alignment, Aspect::Style); }

  // How wide the caption is drawn in the label's font, as the widget set measures it; 0 before
  // the label has its place on a window.
  int TextWidth() const { return Widgets() == nullptr ? 0 : Widgets()->TextWidth(Font(), Caption()); }

 private:
  bool autoSize_ = true;
  bool transparent_ = false;
  TAlignment alignment_ = TAlignment::taLeftJustify;
};

}  // namespace ui
