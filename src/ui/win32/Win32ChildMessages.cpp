/*
 * Finds the peer of the child window that a message names and lets it answer; false leaves the
 * message to the calling window procedure.
 */
#include "Win32ChildMessages.h"

#include "Win32WindowPeer.h"

namespace marqel::ui::win32 {

bool HandleChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND: {
      Win32WindowPeer* child = Win32WindowPeer::FromHandle(reinterpret_cast<HWND>(lParam));
      if (child == nullptr) return false;
      // The high word is the notification code: a wParam of 0x03000005 is EN_CHANGE (0x0300) from
      // control id 5.
      child->Command(HIWORD(wParam));
      result = 0;
      return true;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      Win32WindowPeer* child = header == nullptr ? nullptr : Win32WindowPeer::FromHandle(header->hwndFrom);
      return child != nullptr && child->Notify(*header, result);
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN: {
      Win32WindowPeer* child = Win32WindowPeer::FromHandle(reinterpret_cast<HWND>(lParam));
      if (child == nullptr) return false;
      // Windows takes the returned value as the brush for the child's background.
      result = reinterpret_cast<LRESULT>(child->Colors(reinterpret_cast<HDC>(wParam)));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace marqel::ui::win32
