/*
 * Picks the control a Tab, arrow or first-focus request leads to and hands it to the peer set's
 * callback; with no target, nothing happens.
 */
#include "KeyNavigation.h"

#include "Dispatch.h"
#include "TabOrder.h"

namespace marqel::ui {

void TabFrom(TForm& form, const TControl* focused, bool forward, const FocusNatively& focus) {
  // The form itself counts as no current control, which the search takes as null.
  const TControl* current = focused == &form ? nullptr : focused;
  if (TControl* next = NextInTabOrder(form, current, forward)) focus(*next);
}

void ArrowFrom(TRadioButton& radio, bool forward, const FocusNatively& focus) {
  TRadioButton* next = NextInRadioGroup(radio, forward);
  if (next == nullptr) return;
  // The focus is asked for before the click, so whatever the click sets off comes after it.
  focus(*next);
  Deliver(*next, ClickEvent{});
}

void FocusFirstStop(TForm& form, const TControl* focused, const FocusNatively& focus) {
  if (focused != nullptr && focused != &form) return;
  if (TControl* first = NextInTabOrder(form, nullptr, true)) focus(*first);
}

}  // namespace marqel::ui
