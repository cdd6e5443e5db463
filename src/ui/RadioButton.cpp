/*
 * Keeps at most one radio button checked among those sharing a parent.
 */
#include "RadioButton.h"

namespace marqel::ui {

bool TRadioButton::StateChanged() {
  // A button being unchecked stops here, so unchecking siblings does not cascade.
  if (!Checked()) return false;
  UncheckSiblings();
  return true;
}

void TRadioButton::UncheckSiblings() {
  if (Parent() == nullptr) return;
  for (TControl* sibling : Parent()->Controls()) {
    auto* radio = dynamic_cast<TRadioButton*>(sibling);
    if (radio != nullptr && radio != this) radio->SetChecked(false);
  }
}

}  // namespace marqel::ui
