// A single-line text field.
#pragma once

#include "Control.h"

namespace ui {

class TEdit : public TControl {
 public:
  explicit TEdit(TComponent* owner) : TControl(owner) {
    SetColor(TColor::clWindow);
    SetTabStop(true);
  }

  bool ReadOnly() const { return readOnly_; }
  bool Border() const { return border_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; Notify(Aspect::Style); }
  void SetBorder(bool border) { border_ = border; Notify(Aspect::Style); }

  bool Deliver(const UserEvent& event) override {
    const auto* edited = std::get_if<TextEditedEvent>(&event);
    if (edited == nullptr || readOnly_) return false;
    SetText(edited->Text);
    return true;
  }

 private:
  bool readOnly_ = false;
  bool border_ = true;
};

}  // namespace ui
