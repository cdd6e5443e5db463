// What a user does, delivered through the same funnel that the real peers use. While the error
// box is on screen it is modal to the program's windows: what the user does to them goes
// nowhere, as on the platforms, while the timers tick on.
#pragma once

#include <string>

#include "support/NullWidgetSet.h"
#include "ui/Application.h"
#include "ui/Dispatch.h"
#include "ui/Form.h"
#include "ui/RadioButton.h"
#include "ui/TabOrder.h"
#include "ui/Timer.h"

namespace marqel::test {

// The null peers the application runs on, if it runs on them.
inline NullWidgetSet* NullWidgets() {
  return ui::Application == nullptr ? nullptr : dynamic_cast<NullWidgetSet*>(&ui::Application->Widgets());
}

// Whether the null peers' error box is up and holds back the user's input.
inline bool InputBlocked() {
  const NullWidgetSet* widgets = NullWidgets();
  return widgets != nullptr && widgets->ModalBoxShown();
}

// The user's input; false when it was refused, by the control or by the modal box.
inline bool UserDeliver(ui::TComponent& target, const ui::UserEvent& event) {
  if (InputBlocked()) return false;
  return ui::Deliver(target, event);
}

inline void Click(ui::TComponent& control) { UserDeliver(control, ui::ClickEvent{}); }

inline void FireTimer(ui::TTimer& timer) { ui::Deliver(timer, ui::TimerEvent{}); }

inline void RequestClose(ui::TForm& form) { UserDeliver(form, ui::CloseRequestEvent{}); }

inline void Drag(ui::TForm& form, int left, int top) { UserDeliver(form, ui::MovedEvent{left, top}); }

inline void LoseFocus(ui::TControl& control) { UserDeliver(control, ui::FocusLostEvent{}); }

inline void Step(ui::TControl& control, int delta) { UserDeliver(control, ui::StepEvent{delta}); }

// Pasted text is not filtered: it replaces the field's text as it is.
inline void Paste(ui::TControl& control, const std::string& text) {
  UserDeliver(control, ui::TextEditedEvent{text});
}

// Offers one typed character, as its Unicode code point, to the field; false when refused.
inline bool PressKey(ui::TControl& control, char32_t key) { return UserDeliver(control, ui::KeyCharEvent{key}); }

// Types each character at the end of the field's text; a refused character is left out.
// `replace` selects the whole text first, as a user overtyping it does.
inline void Type(ui::TControl& control, const std::string& keys, bool replace = true) {
  std::string text = replace ? std::string() : control.Text();
  if (replace) UserDeliver(control, ui::TextEditedEvent{text});
  for (char key : keys) {
    if (!PressKey(control, static_cast<unsigned char>(key))) continue;
    text += key;
    UserDeliver(control, ui::TextEditedEvent{text});
  }
}

// Tab (Shift+Tab when not forward) in a form: the focus goes on by the form's tab order, as every
// peer set moves it. Returns the control that has it then.
inline ui::TControl* PressTab(ui::TForm& form, bool forward = true) {
  NullWidgetSet* widgets = NullWidgets();
  if (widgets == nullptr || InputBlocked()) return nullptr;
  widgets->focused = ui::NextInTabOrder(form, widgets->focused, forward);
  return widgets->focused;
}

// An arrow key (Down or Right when forward) on the focused radio button: the focus moves to the
// next one of its group, which the move checks.
inline ui::TControl* PressArrow(bool forward = true) {
  NullWidgetSet* widgets = NullWidgets();
  if (widgets == nullptr || InputBlocked()) return nullptr;
  auto* radio = dynamic_cast<ui::TRadioButton*>(widgets->focused);
  ui::TRadioButton* next = radio == nullptr ? nullptr : ui::NextInRadioGroup(*radio, forward);
  if (next == nullptr) return widgets->focused;
  widgets->focused = next;
  ui::Deliver(*next, ui::ClickEvent{});
  return next;
}

}  // namespace marqel::test
