// A radio button. Radio buttons that share a parent exclude one another: checking one unchecks
// its siblings. Becoming checked runs OnClick once, from a click or from code; a sibling that is
// unchecked on the way runs nothing, and a click on a checked button changes nothing.
#pragma once

#include <functional>

#include "Control.h"

namespace ui {

class TRadioButton : public TControl {
 public:
  explicit TRadioButton(TComponent* owner) : TControl(owner) {}

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  std::function<void(TObject*)> OnClick;

  bool Deliver(const UserEvent& event) override;

 private:
  void UncheckSiblings();

  bool checked_ = false;
};

}  // namespace ui
