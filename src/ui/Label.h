// A line of text. With AutoSize the peer sizes it to its text; it never wraps.
#pragma once

#include <algorithm>

#include "GraphicControl.h"

namespace marqel::ui {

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
  // the label has its place on a window. The measure depends on the text and the font alone, so
  // it is taken once for each: a status line whose text a tick left as it was costs no shaping.
  // How wide the label is painted when its text is `textWidth` wide, `boxWidth` being its
  // designed width, both in the same pixels: an auto-sized label is as wide as its text where
  // that is wider than its box, and never narrower than the box; any other label is its box.
  int PaintedWidth(int boxWidth, int textWidth) const { return autoSize_ ? std::max(boxWidth, textWidth) : boxWidth; }

  int TextWidth() const {
    if (Widgets() == nullptr) return 0;
    if (measured_.widgets != Widgets() || measured_.text != Caption() || !(measured_.font == Font())) {
      measured_ = {Widgets(), Caption(), Font(), Widgets()->TextWidth(Font(), Caption())};
    }
    return measured_.width;
  }
  // How wide `text` would be drawn in the label's font, measured afresh; 0 as for TextWidth.
  int TextWidthOf(const std::string& text) const {
    return Widgets() == nullptr ? 0 : Widgets()->TextWidth(Font(), text);
  }

 private:
  bool autoSize_ = true;
  bool transparent_ = false;
  TAlignment alignment_ = TAlignment::taLeftJustify;

  struct Measure {
    const WidgetSet* widgets = nullptr;
    std::string text;
    TFont font;
    int width = 0;
  };
  mutable Measure measured_;
};

}  // namespace marqel::ui
