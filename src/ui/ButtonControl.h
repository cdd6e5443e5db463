// A button with a check state: the base of the check box and the radio button. Every change of
// the state runs OnClick once, whether the user clicked or code set Checked; on a click the
// state changes first, so the handler sees the new state. Setting the state it already has runs
// nothing. What a click does to the state, and what else a change does, is the kind's.
#pragma once

#include <functional>

#include "Control.h"

namespace marqel::ui {

class TButtonControl : public TControl {
 public:
  explicit TButtonControl(TComponent* owner) : TControl(owner) {}

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  std::function<void(TObject*)> OnClick;

  bool Deliver(const UserEvent& event) override;

 protected:
  // The state a click leaves.
  virtual bool StateAfterClick() const = 0;
  // Runs after the state changed, before OnClick; false when the change runs no OnClick.
  virtual bool StateChanged() { return true; }

 private:
  bool checked_ = false;
};

}  // namespace marqel::ui
