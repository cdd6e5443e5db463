/*
 * Sender and receiver share one registered message number and the two wParam codes, so encoding
 * and decoding must change together.
 */
#include "StripRequestMessage.h"

#include "ui/win32/Win32AppWindow.h"

namespace marqel {
namespace {

constexpr WPARAM kShow = 1;
constexpr WPARAM kToggle = 2;

}  // namespace

UINT StripRequestMessage() { return RegisterWindowMessageA("example.marqel.StripRequest"); }

StripRequest StripRequestOfMessage(WPARAM wParam) {
  return wParam == kToggle ? StripRequest::Toggle : StripRequest::Show;
}

bool PostStripRequest(StripRequest request) {
  HWND running = FindWindowA(ui::win32::Win32AppWindow::ClassName(), nullptr);
  if (running == nullptr) return false;
  DWORD process = 0;
  GetWindowThreadProcessId(running, &process);
  // The permission has to precede the post, or the receiver could handle the message before it may
  // come forward.
  if (process != 0) AllowSetForegroundWindow(process);
  return PostMessageA(running, StripRequestMessage(), request == StripRequest::Toggle ? kToggle : kShow, 0) != 0;
}

}  // namespace marqel
