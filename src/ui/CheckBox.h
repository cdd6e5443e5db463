// A check box: a click toggles it (the change rule is TButtonControl's).
#pragma once

#include "ButtonControl.h"

namespace marqel::ui {

class TCheckBox : public TButtonControl {
 public:
  explicit TCheckBox(TComponent* owner) : TButtonControl(owner) { SetTabStop(true); }

  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

 protected:
  bool StateAfterClick() const override { return !Checked(); }
};

}  // namespace marqel::ui
