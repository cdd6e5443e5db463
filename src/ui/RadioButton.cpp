#include "RadioButton.h"

namespace ui {

void TRadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Notify(Aspect::Checked);
  if (!checked) return;
  UncheckSiblings();
  if (OnClick) OnClick(this);
}

void TRadioButton::UncheckSiblings() {
  if (Parent() == nullptr) return;
  for (TControl* sibling : Parent()->Controls()) {
    auto* radio = dynamic_cast<TRadioButton*>(sibling);
    if (radio != nullptr && radio != this) radio->SetChecked(false);
  }
}

bool TRadioButton::Deliver(const UserEvent& event) {
  if (!std::holds_alternative<ClickEvent>(event)) return false;
  SetChecked(true);
  return true;
}

}  // namespace ui
