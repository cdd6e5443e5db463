// What a user does, delivered through the same funnel that the real peers use.
#pragma once

#include <string>

#include "ui/Dispatch.h"
#include "ui/Form.h"
#include "ui/Timer.h"

namespace marqel::test {

inline void Click(ui::TComponent& control) { ui::Deliver(control, ui::ClickEvent{}); }

inline void FireTimer(ui::TTimer& timer) { ui::Deliver(timer, ui::TimerEvent{}); }

inline void RequestClose(ui::TForm& form) { ui::Deliver(form, ui::CloseRequestEvent{}); }

inline void Drag(ui::TForm& form, int left, int top) { ui::Deliver(form, ui::MovedEvent{left, top}); }

inline void LoseFocus(ui::TControl& control) { ui::Deliver(control, ui::FocusLostEvent{}); }

inline void Step(ui::TControl& control, int delta) { ui::Deliver(control, ui::StepEvent{delta}); }

// Pasted text is not filtered: it replaces the field's text as it is.
inline void Paste(ui::TControl& control, const std::string& text) {
  ui::Deliver(control, ui::TextEditedEvent{text});
}

// Types each character at the end of the field's text; a refused character is left out.
// `replace` selects the whole text first, as a user overtyping it does.
inline void Type(ui::TControl& control, const std::string& keys, bool replace = true) {
  std::string text = replace ? std::string() : control.Text();
  if (replace) ui::Deliver(control, ui::TextEditedEvent{text});
  for (char key : keys) {
    if (!ui::Deliver(control, ui::KeyCharEvent{key})) continue;
    text += key;
    ui::Deliver(control, ui::TextEditedEvent{text});
  }
}

}  // namespace marqel::test
