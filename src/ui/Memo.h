// A multi-line text field; the strip uses read-only memos as its two columns.
#pragma once

#include "Control.h"
#include "Strings.h"

namespace ui {

class TMemo : public TControl {
 public:
  explicit TMemo(TComponent* owner) : TControl(owner), lines_([this] { Notify(Aspect::Lines); }) {
    SetColor(TColor::clWindow);
    SetTabStop(true);
  }

  TStrings& Lines() { return lines_; }
  const TStrings& Lines() const { return lines_; }

  TAlignment Alignment() const { return alignment_; }
  bool ReadOnly() const { return readOnly_; }
  bool WordWrap() const { return wordWrap_; }
  void SetAlignment(TAlignment alignment) { alignment_ = alignment; Notify(Aspect::Style); }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; Notify(Aspect::Style); }
  void SetWordWrap(bool wrap) { wordWrap_ = wrap; Notify(Aspect::Style); }

 private:
  TStrings lines_;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool readOnly_ = false;
  bool wordWrap_ = true;
};

}  // namespace ui
