// A captioned frame for a set of choices. The preferences window uses one with no items, as a
// frame drawn behind radio buttons that are its siblings.
#pragma once

#include <string>
#include <vector>

#include "Control.h"

namespace marqel::ui {

class TRadioGroup : public TControl {
 public:
  explicit TRadioGroup(TComponent* owner) : TControl(owner) { SetTabStop(true); }

  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

  const std::vector<std::string>& Items() const { return items_; }

 private:
  std::vector<std::string> items_;
};

}  // namespace marqel::ui
