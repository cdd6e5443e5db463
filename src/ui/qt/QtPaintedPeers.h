// The painted controls (TGraphicControl), which take no input: bevels and labels. Each is a
// widget of its own, stacked below its parent's windowed controls.
#pragma once

#include "QtControlPeer.h"
#include "QtTextLines.h"
#include "ui/Bevel.h"
#include "ui/Label.h"

namespace marqel::ui::qt {

class QtBevelPeer : public QtControlPeer {
 public:
  explicit QtBevelPeer(TBevel& bevel);
};

class QtLabelPeer : public QtControlPeer {
 public:
  QtLabelPeer(TLabel& label, QtTextLines& lines);

 protected:
  void ApplyText() override;
  void ApplyStyle() override;
  void ApplyColor() override;
  void ApplyBounds() override;

 private:
  TLabel& label_;
};

}  // namespace marqel::ui::qt
