// A line of text. With AutoSize the peer sizes it to its text; it never wraps.
#pragma once

#include "Control.h"

namespace ui {

class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* owner) : TControl(owner) {}

  bool AutoSize() const { return autoSize_; }
  bool Transparent() const { return transparent_; }
  TAlignment Alignment() const { return alignment_; }
  void SetAutoSize(bool autoSize) { autoSize_ = autoSize; Notify(Aspect::Style); }
  void SetTransparent(bool transparent) { transparent_ = transparent; Notify(Aspect::Style); }
  void SetAlignment(TAlignment alignment) { alignment_ = alignment; Notify(Aspect::Style); }

  // How wide the caption is drawn in the label's font, as the widget set measures it; 0 before
  // the label has its place on a window.
  int TextWidth() const { return Widgets() == nullptr ? 0 : Widgets()->TextWidth(Font(), Caption()); }

 private:
  bool autoSize_ = true;
  bool transparent_ = false;
  TAlignment alignment_ = TAlignment::taLeftJustify;
};

}  // namespace ui
