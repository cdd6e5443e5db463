// A single-line text field.
#pragma once

#include "Control.h"

namespace marqel::ui {

class TEdit : public TControl {
 public:
  explicit TEdit(TComponent* owner) : TControl(owner) {
    SetColor(TColor::clWindow);
    SetTabStop(true);
  }

  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

  bool ReadOnly() const { return readOnly_; }
  bool Border() const { return border_; }
  void SetReadOnly(bool readOnly) { Change(readOnly_, readOnly, Aspect::Style); }
  void SetBorder(bool border) { Change(border_, border, Aspect::Style); }

  bool Deliver(const UserEvent& event) override {
    const auto* edited = std::get_if<TextEditedEvent>(&event);
    // A read-only field refuses the user's edit and keeps its text, though code can still change
    // it through SetText.
    if (edited == nullptr || readOnly_) return false;
    // Goes through the virtual SetText, so an override sees typed text too; text equal to the
    // current one sends no notification.
    SetText(edited->Text);
    return true;
  }

 private:
  bool readOnly_ = false;
  bool border_ = true;
};

}  // namespace marqel::ui
