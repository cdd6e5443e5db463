// A radio button. Radio buttons that share a parent exclude one another: checking one unchecks
// its siblings. Becoming checked runs OnClick once, from a click or from code; a sibling that is
// unchecked on the way runs nothing, and a click on a checked button changes nothing.
#pragma once

#include "ButtonControl.h"

namespace marqel::ui {

class TRadioButton : public TButtonControl {
 public:
  explicit TRadioButton(TComponent* owner) : TButtonControl(owner) {}

  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

 protected:
  bool StateAfterClick() const override { return true; }
  bool StateChanged() override;

 private:
  void UncheckSiblings();
};

}  // namespace marqel::ui
