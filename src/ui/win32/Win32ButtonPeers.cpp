#include "Win32ButtonPeers.h"

#include "ui/Dispatch.h"

namespace ui::win32 {

Win32ButtonPeer::Win32ButtonPeer(TButton& button, Win32WidgetSet& widgets) : Win32WindowPeer(button, widgets) {
  CreateChild("BUTTON", BS_PUSHBUTTON);
  ApplyAll();
}

void Win32ButtonPeer::Command(WORD code) {
  if (code == BN_CLICKED) Deliver(control_, ClickEvent{});
}

Win32CheckPeer::Win32CheckPeer(TCheckBox& box, Win32WidgetSet& widgets) : Win32CheckPeer(box, widgets, BS_CHECKBOX) {}

Win32CheckPeer::Win32CheckPeer(TRadioButton& radio, Win32WidgetSet& widgets)
    : Win32CheckPeer(radio, widgets, BS_RADIOBUTTON) {}

Win32CheckPeer::Win32CheckPeer(TControl& control, Win32WidgetSet& widgets, DWORD style)
    : Win32WindowPeer(control, widgets) {
  CreateChild("BUTTON", style);
  ApplyAll();
}

bool Win32CheckPeer::ModelChecked() const {
  if (const auto* box = dynamic_cast<const TCheckBox*>(&control_)) return box->Checked();
  if (const auto* radio = dynamic_cast<const TRadioButton*>(&control_)) return radio->Checked();
  return false;
}

// The click has changed nothing natively; the model decides, and its state is shown.
void Win32CheckPeer::Command(WORD code) {
  if (code != BN_CLICKED) return;
  Deliver(control_, ClickEvent{});
  if (Handle() != nullptr) ApplyChecked();
}

void Win32CheckPeer::ApplyChecked() {
  SendMessageA(Handle(), BM_SETCHECK, ModelChecked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace ui::win32
