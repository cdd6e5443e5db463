// What the Tab and arrow keys do in a form, once for every peer set. A peer set says which key
// reached which form or control and how it gives a control the native keyboard focus; the rules
// here choose the control (by TabStops and NextInTabOrder, TabOrder.h) and tell the model.
#pragma once

#include <functional>

#include "Control.h"
#include "Form.h"
#include "RadioButton.h"

namespace marqel::ui {

// How a peer set gives a control's native widget the keyboard focus.
using FocusNatively = std::function<void(TControl&)>;

// Tab (Shift+Tab when not `forward`) in `form`, whose control `focused` has the focus (nothing,
// or the form itself, when none of its controls has it): the next stop gets the focus.
void TabFrom(TForm& form, const TControl* focused, bool forward, const FocusNatively& focus);

// An arrow key on a radio button: the next one of its group (the previous one when not
// `forward`) gets the focus and a click, which checks it. The key is the group's either way.
void ArrowFrom(TRadioButton& radio, bool forward, const FocusNatively& focus);

// A form that takes the focus as it is shown gives it to its first stop, unless `focused`, one
// of its controls, has it already.
void FocusFirstStop(TForm& form, const TControl* focused, const FocusNatively& focus);

}  // namespace marqel::ui
