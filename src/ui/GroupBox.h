// A captioned frame that holds other controls.
#pragma once

#include "Control.h"

namespace marqel::ui {

class TGroupBox : public TControl {
 public:
  explicit TGroupBox(TComponent* owner) : TControl(owner) {}

  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }
};

}  // namespace marqel::ui
