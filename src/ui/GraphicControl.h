// A control that its parent paints: it has no native window of its own, takes no input and
// lies below the parent's windowed controls (buttons, fields, boxes), whatever the creation
// order; among themselves the painted controls keep their creation order. Labels and bevels.
#pragma once

#include "Control.h"

namespace marqel::ui {

class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* owner) : TControl(owner) {}
};

}  // namespace marqel::ui
