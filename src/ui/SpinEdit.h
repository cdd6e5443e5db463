// A number field with up and down buttons. It keeps the text the user typed; its Value is that
// text read as a whole number (MinValue when the text is not one). Setting Value clamps it to
// MinValue..MaxValue and writes it as decimal text. Losing the focus clamps a number that lies
// outside the range and leaves any other text alone. Typing accepts digits, "+", "-" and the
// locale's decimal separator; a pasted text is not filtered.
#pragma once

#include <cstdint>

#include "Control.h"

namespace marqel::ui {

class TSpinEdit : public TControl {
 public:
  explicit TSpinEdit(TComponent* owner);

  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

  std::int32_t Value() const;
  void SetValue(std::int32_t value);

  std::int32_t MinValue() const { return minValue_; }
  std::int32_t MaxValue() const { return maxValue_; }
  void SetMinValue(std::int32_t value) { minValue_ = value; }
  void SetMaxValue(std::int32_t value) { maxValue_ = value; }

  // Whether a typed character (a Unicode code point) is let through: the editing keys, which
  // are control characters, and the digits "0" to "9", "+", "-" and the locale's decimal
  // separator. Any other character, whatever its code, is refused.
  static bool AcceptsKey(char32_t key);
  // Whether a keystroke goes to that filter at all: a character typed without Ctrl or Alt that is
  // no control character. Shortcuts, the editing keys and keys that type nothing are the field's
  // own, whatever the toolkit makes of them.
  static bool OffersKey(char32_t character, bool withCtrlOrAlt) {
    return !withCtrlOrAlt && character >= 0x20 && character != 0x7F && !(character >= 0x80 && character < 0xA0);
  }

  bool Deliver(const UserEvent& event) override;

 private:
  std::int32_t Clamp(std::int32_t value) const;

  std::int32_t minValue_ = 0;
  std::int32_t maxValue_ = 0;
};

}  // namespace marqel::ui
