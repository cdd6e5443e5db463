/*
 * Creates the BUTTON windows and hands their BN_CLICKED to the model as a ClickEvent; other
 * notification codes are ignored.
 */
#include "Win32ButtonPeers.h"

#include "ui/Dispatch.h"

namespace marqel::ui::win32 {

Win32ButtonPeer::Win32ButtonPeer(TButton& button, Win32WidgetSet& widgets) : Win32WindowPeer(button, widgets) {
  CreateChild("BUTTON", BS_PUSHBUTTON);
  ApplyAll();
}

void Win32ButtonPeer::Command(WORD code) {
  if (code == BN_CLICKED) Deliver(control_, ClickEvent{});
}

Win32CheckPeer::Win32CheckPeer(TButtonControl& button, Win32WidgetSet& widgets, DWORD style)
    : Win32WindowPeer(button, widgets), button_(button) {
  CreateChild("BUTTON", style);
  ApplyAll();
}

// The click has changed nothing natively; the model decides, and its state is shown.
void Win32CheckPeer::Command(WORD code) {
  if (code != BN_CLICKED) return;
  Deliver(control_, ClickEvent{});
  // Handlers run inside Deliver and may leave this peer without a native window, so the handle is
  // tested again before the mark is set.
  if (Handle() != nullptr) ApplyChecked();
}

void Win32CheckPeer::ApplyChecked() {
  SendMessageA(Handle(), BM_SETCHECK, button_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace marqel::ui::win32
