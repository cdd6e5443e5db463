// A captioned frame that holds other controls.
#pragma once

#include "Control.h"

namespace ui {

class TGroupBox : public TControl {
 public:
  explicit TGroupBox(TComponent* owner) : TControl(owner) {}

  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }
};

}  // namespace ui
