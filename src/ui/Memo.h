// A multi-line text field; the strip uses read-only memos as its two columns.
#pragma once

#include "Control.h"
#include "Strings.h"

namespace marqel::ui {

class TMemo : public TControl {
 public:
  explicit TMemo(TComponent* owner) : TControl(owner), lines_([this] { Notify(Aspect::Lines); }) {
    SetColor(TColor::clWindow);
    SetTabStop(true);
  }

  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

  // The height of one line: the peers draw the lines at this pitch, and the strip's layout
  // sizes its columns by it.
  static constexpr int kRowPitch = 13;

  TStrings& Lines() { return lines_; }
  const TStrings& Lines() const { return lines_; }

  TAlignment Alignment() const { return alignment_; }
  bool ReadOnly() const { return readOnly_; }
  bool WordWrap() const { return wordWrap_; }
  void SetAlignment(TAlignment alignment) { Change(alignment_, alignment, Aspect::Style); }
  void SetReadOnly(bool readOnly) { Change(readOnly_, readOnly, Aspect::Style); }
  void SetWordWrap(bool wrap) { Change(wordWrap_, wrap, Aspect::Style); }

 private:
  TStrings lines_;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool readOnly_ = false;
  bool wordWrap_ = true;
};

}  // namespace marqel::ui
