// A push button: a click runs OnClick.
#pragma once

#include <functional>

#include "Control.h"

namespace marqel::ui {

class TButton : public TControl {
 public:
  explicit TButton(TComponent* owner) : TControl(owner) { SetTabStop(true); }

  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

  std::function<void(TObject*)> OnClick;

  // What a click does, from the user or from code.
  void Click() {
    if (OnClick) OnClick(this);
  }

  bool Deliver(const UserEvent& event) override {
    if (!std::holds_alternative<ClickEvent>(event)) return false;
    Click();
    return true;
  }
};

}  // namespace marqel::ui
