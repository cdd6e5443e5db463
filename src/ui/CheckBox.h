// A check box. Every change of its state runs OnClick once, whether the user clicked or code set
// Checked; on a click the state changes first, so the handler sees the new state. Setting the
// state it already has runs nothing.
#pragma once

#include <functional>

#include "Control.h"

namespace ui {

class TCheckBox : public TControl {
 public:
  explicit TCheckBox(TComponent* owner) : TControl(owner) { SetTabStop(true); }

  bool Checked() const { return checked_; }
  void SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    Notify(Aspect::Checked);
    if (OnClick) OnClick(this);
  }

  std::function<void(TObject*)> OnClick;

  bool Deliver(const UserEvent& event) override {
    if (!std::holds_alternative<ClickEvent>(event)) return false;
    SetChecked(!checked_);
    return true;
  }

 private:
  bool checked_ = false;
};

}  // namespace ui
