#include "Win32GroupPeer.h"

#include "Win32ChildMessages.h"
#include "Win32GraphicPeers.h"
#include "Win32WidgetSet.h"

namespace marqel::ui::win32 {

Win32GroupPeer::Win32GroupPeer(TControl& group, Win32WidgetSet& widgets) : Win32WindowPeer(group, widgets) {
  CreateChild("BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN);
  Subclass(Handle());
  ApplyAll();
}

bool Win32GroupPeer::Filter(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (HandleChildMessage(message, wParam, lParam, result)) return true;
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(hwnd, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, widgets_.Look().Brush(control_.Color()));
      result = 1;
      return true;
    }
    case WM_PAINT: {
      // The frame and caption first, as the system draws them; the labels over them.
      result = DefSubclassProc(hwnd, message, wParam, lParam);
      // The system's handler has already validated the update region, so BeginPaint would clip the
      // labels away; GetDC covers the client area, less the child windows.
      HDC dc = GetDC(hwnd);
      PaintGraphicChildren(control_, dc);
      ReleaseDC(hwnd, dc);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace marqel::ui::win32
