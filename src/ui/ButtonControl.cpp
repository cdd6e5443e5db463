#include "ButtonControl.h"

namespace marqel::ui {

void TButtonControl::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Notify(Aspect::Checked);
  // False suppresses only OnClick; the peer has already been told.
  if (!StateChanged()) return;
  if (OnClick) OnClick(this);
}

bool TButtonControl::Deliver(const UserEvent& event) {
  if (!std::holds_alternative<ClickEvent>(event)) return false;
  SetChecked(StateAfterClick());
  return true;
}

}  // namespace marqel::ui
