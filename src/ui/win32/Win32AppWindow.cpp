#include "Win32AppWindow.h"

#include "Win32Resources.h"
#include "ui/Application.h"
#include "ui/Dispatch.h"

namespace marqel::ui::win32 {
namespace {

constexpr const char* kClassName = "MarqelApplication";

}  // namespace

// A zero-sized window far off the screen, where minimised windows go: nothing of it is seen
// (systems that cannot make a window of no size do not map one that lies off the screen), but
// while it is shown the task bar has an entry for it.
Win32AppWindow::Win32AppWindow(HINSTANCE instance) {
  constexpr int kOffScreen = -32000;
  RegisterWindowClassOnce(instance, kClassName, &WindowProc);
  hwnd_ = CreateWindowExA(0, kClassName, "", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, kOffScreen,
                          kOffScreen, 0, 0, nullptr, nullptr, instance, this);
}

Win32AppWindow::~Win32AppWindow() {
  for (auto& [id, tick] : timers_) KillTimer(hwnd_, id);
  SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
  DestroyWindow(hwnd_);
}

void Win32AppWindow::ShowTaskBarEntry(bool shown, const std::string& title) {
  if (shown) SetWindowTextA(hwnd_, title.c_str());
  if (shown == (IsWindowVisible(hwnd_) != FALSE)) return;
  ShowWindow(hwnd_, shown ? SW_SHOWNOACTIVATE : SW_HIDE);
}

UINT_PTR Win32AppWindow::StartTimer(UINT_PTR id, unsigned milliseconds, std::function<void()> tick) {
  if (id == 0) id = nextTimerId_++;
  timers_[id] = std::move(tick);
  SetTimer(hwnd_, id, milliseconds, nullptr);
  return id;
}

void Win32AppWindow::StopTimer(UINT_PTR id) {
  if (timers_.erase(id) == 0) return;
  KillTimer(hwnd_, id);
}

// The tick may stop or restart its own timer, so it runs from a copy.
void Win32AppWindow::Tick(UINT_PTR id) {
  auto found = timers_.find(id);
  if (found == timers_.end()) return;
  std::function<void()> tick = found->second;
  tick();
}

const char* Win32AppWindow::ClassName() { return kClassName; }

void Win32AppWindow::OnMessage(UINT message, std::function<void(WPARAM)> handler) {
  handlers_[message] = std::move(handler);
}

LRESULT CALLBACK Win32AppWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* self = reinterpret_cast<Win32AppWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (self == nullptr || self->hwnd_ != hwnd) return DefWindowProcA(hwnd, message, wParam, lParam);
  return self->HandleMessage(message, wParam, lParam);
}

LRESULT Win32AppWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      Tick(wParam);
      return 0;
    case WM_CLOSE:
      if (Application != nullptr && Application->MainForm() != nullptr) {
        Deliver(*Application->MainForm(), CloseRequestEvent{});
      }
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;  // no objection to the end of the session
    case WM_ENDSESSION:
      if (wParam != FALSE && Application != nullptr) Application->Terminate();
      return 0;
    default:
      if (const auto handler = handlers_.find(message); handler != handlers_.end()) {
        handler->second(wParam);
        return 0;
      }
      return DefWindowProcA(hwnd_, message, wParam, lParam);
  }
}

}  // namespace marqel::ui::win32
