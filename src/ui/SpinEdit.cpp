#include "SpinEdit.h"

#include <string>

#include "FormatSettings.h"
#include "IntText.h"
#include "Peer.h"

namespace marqel::ui {

TSpinEdit::TSpinEdit(TComponent* owner) : TControl(owner) {
  SetColor(TColor::clWindow);
  SetTabStop(true);
  SetText("0");
}

std::int32_t TSpinEdit::Value() const {
  return ParseInt32(Text()).value_or(minValue_);
}

// A range whose ends are equal means no range at all.
std::int32_t TSpinEdit::Clamp(std::int32_t value) const {
  if (maxValue_ == minValue_) return value;
  if (value < minValue_) return minValue_;
  if (value > maxValue_) return maxValue_;
  return value;
}

void TSpinEdit::SetValue(std::int32_t value) {
  SetText(std::to_string(Clamp(value)));
}

// The texts are Latin-1, whose codes are the first 256 code points, so the separator's byte is
// its code point.
bool TSpinEdit::AcceptsKey(char32_t key) {
  if (key < 0x20 || key == 0x7F) return true;  // editing keys: backspace, delete and the like
  if (key >= U'0' && key <= U'9') return true;
  const auto separator = static_cast<char32_t>(static_cast<unsigned char>(FormatSettings.DecimalSeparator));
  return key == U'+' || key == U'-' || key == separator;
}

bool TSpinEdit::Deliver(const UserEvent& event) {
  if (const auto* key = std::get_if<KeyCharEvent>(&event)) {
    if (AcceptsKey(key->Key)) return true;
    if (Widgets() != nullptr) Widgets()->Beep();
    return false;
  }
  if (const auto* edited = std::get_if<TextEditedEvent>(&event)) {
    SetText(edited->Text);
    return true;
  }
  if (std::holds_alternative<FocusLostEvent>(event)) {
    const std::int32_t value = Value();
    if (Clamp(value) != value) SetValue(value);
    return true;
  }
  if (const auto* step = std::get_if<StepEvent>(&event)) {
    const std::int64_t stepped = static_cast<std::int64_t>(Value()) + step->Delta;
    const std::int64_t bounded = stepped < INT32_MIN ? INT32_MIN : (stepped > INT32_MAX ? INT32_MAX : stepped);
    SetValue(static_cast<std::int32_t>(bounded));
    return true;
  }
  return false;
}

}  // namespace marqel::ui
